#include "core/setup/setup_store.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "core/colour/block_file.h"

SetupRead LoadSetupFile(const std::filesystem::path& file, const SVantor_Flash& base)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return {std::nullopt, {.kind = SetupProblem::Kind::unreadable, .system = error.message()}};
    if (size > kSetupFileLimit)
        return {std::nullopt, {.kind = SetupProblem::Kind::too_large, .found = size}};
    std::ifstream in(file, std::ios::binary);
    // A file the user may not read is seen by its size all the same: its reason is the
    // system's, of the failed open.
    if (!in)
        return {std::nullopt,
                {.kind = SetupProblem::Kind::unreadable, .system = std::generic_category().message(errno)}};
    std::string text(static_cast<std::size_t>(size), '\0');
    // The size is checked again by what arrives: the file may change under us.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())) || in.peek() != EOF)
        return {std::nullopt, {.kind = SetupProblem::Kind::not_read_whole}};
    return ReadSetup(text, base);
}

SetupSaved SaveSetupFile(const std::filesystem::path& file, const std::string& text)
{
    // The user names the folder; one that is not there is a mistyped path, never made.
    std::error_code error;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error))
        return {error ? error
                      : std::make_error_code(std::filesystem::exists(folder, error)
                                                 ? std::errc::not_a_directory
                                                 : std::errc::no_such_file_or_directory)};
    errno = 0;
    if (WriteBlockFile(file, std::as_bytes(std::span(text))))
        return {};
    return {std::error_code(errno != 0 ? errno : EIO, std::generic_category())};
}
