/*
 * Holds a setup's working image beside a copy of what was last opened or saved, and writes the
 * image back to where it came from. Unsaved compares the two copies field by field. Save takes the
 * library or the plain file route by the origin's kind, and only a write that succeeded makes the
 * working image the saved one.
 */
#include "core/setup/setup_document.h"

#include <cerrno>
#include <span>
#include <system_error>
#include <utility>

#include "core/colour/block_file.h"
#include "core/setup/setup_difference.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_library.h"

CSetupDocument::CSetupDocument(const SVantor_Flash& setup, SetupOrigin origin)
    : image_(setup),
      saved_(setup),
      origin_(std::move(origin)),
      link_(image_, bus_),
      edits_(image_, link_, EditSink::none)
{}

void CSetupDocument::Update(const SVantor_Flash& image)
{
    // link_ was built on this same image_, so the whole image is replaced under its lock.
    const auto lock = link_.LockImage();
    image_ = image;
}

bool CSetupDocument::Unsaved() const
{
    return !SetupDifference(saved_, image_).empty();
}

bool CSetupDocument::CanSave() const
{
    return origin_.kind == SetupOrigin::Kind::file || origin_.kind == SetupOrigin::Kind::library;
}

namespace {

// The system's words for the last failure, which WriteBlockFile leaves in errno.
std::string SystemWords(int error)
{
    return error == 0 ? std::string() : std::generic_category().message(error);
}

}  // namespace

DocumentSaveProblem CSetupDocument::Save(std::int32_t release, const std::string& saved)
{
    if (!CanSave())
        return {.kind = DocumentSaveProblem::Kind::read_only, .file = origin_.file};
    // Cleared first, so an error left by an earlier call is not reported as this save's.
    errno = 0;
    if (origin_.kind == SetupOrigin::Kind::library) {
        const LibraryResult result = ResaveEntry(origin_.file, image_, release, saved);
        if (result.error.kind == LibraryProblem::Kind::refused)
            return {.kind = DocumentSaveProblem::Kind::entry_gone, .file = origin_.file};
        if (!result.entry)
            return {.kind = DocumentSaveProblem::Kind::not_written,
                    .file = origin_.file,
                    .system = SystemWords(errno)};
    } else {
        const std::string text = SetupText(image_, release, saved);
        if (!WriteBlockFile(origin_.file, std::as_bytes(std::span(text))))
            return {.kind = DocumentSaveProblem::Kind::not_written,
                    .file = origin_.file,
                    .system = SystemWords(errno)};
    }
    // Every failure has returned by here, so a failed save leaves saved_ alone.
    saved_ = image_;
    return {};
}
