/*
 * Reduces a loaded image to path, size and SHA-256, then judges a list of such facts and stops at
 * the first refusal. Each file is tested for being empty, then against the files before it, then
 * against its .sha256 file. Both comparisons use the digest made in FactsOf, so the firmware file
 * is not read again.
 */
#include "core/firmware/firmware_check.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <span>

#include "core/firmware/sha256.h"

namespace {
constexpr std::size_t kSumDigits = 64;

// The sum a sha256sum line starts with ("<64 hex>  <name>"), lower-case; empty when the
// file holds none.
std::string SumIn(const std::filesystem::path& sum_file)
{
    std::ifstream in(sum_file);
    std::string sum;
    // Only the first word counts; the name after it is not compared.
    if (!(in >> sum) || sum.size() != kSumDigits ||
        !std::all_of(sum.begin(), sum.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return {};
    // The sums are compared as text, so upper-case digits would otherwise look like a mismatch.
    std::transform(sum.begin(), sum.end(), sum.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return sum;
}

std::optional<FirmwareFileError> CheckSum(const FirmwareFileFacts& file)
{
    std::filesystem::path sum_file = file.path;
    // Appends to the whole name: app.bin gives app.bin.sha256, where replacing the extension would
    // lose the .bin.
    sum_file += ".sha256";
    std::error_code ignored;
    if (!std::filesystem::exists(sum_file, ignored))
        return std::nullopt;
    const std::string expected = SumIn(sum_file);
    if (expected.empty())
        return FirmwareFileError{file.path, FirmwareFileProblem::sum_file_unreadable};
    if (expected == file.sha256)
        return std::nullopt;
    FirmwareFileError error{file.path, FirmwareFileProblem::sum_mismatch};
    error.sum_expected = expected;
    error.sum_found = file.sha256;
    return error;
}
}  // namespace

FirmwareFileFacts FactsOf(const std::filesystem::path& path, const FirmwareImage& image)
{
    // The buffer goes on with 0xFF after the file; hashing that too would never match what
    // sha256sum gives.
    const std::uint32_t size = image.FileSize();
    return {path, size, Sha256Text(Sha256(std::span(image.buffer).first(size)))};
}

std::optional<FirmwareFileError> CheckFirmwareFiles(const std::vector<FirmwareFileFacts>& files)
{
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (file->size == 0)
            return FirmwareFileError{file->path, FirmwareFileProblem::empty};
        // Two files with one sum hold the same bytes: one of them is in the wrong place.
        for (auto other = files.begin(); other != file; ++other) {
            if (other->size == file->size && other->sha256 == file->sha256) {
                FirmwareFileError error{file->path, FirmwareFileProblem::same_as_other};
                error.other = other->path;
                return error;
            }
        }
        if (auto error = CheckSum(*file))
            return error;
    }
    return std::nullopt;
}
