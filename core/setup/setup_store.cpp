#include "core/setup/setup_store.h"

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
    std::string text(static_cast<std::size_t>(size), '\0');
    // The size is checked again by what arrives: the file may change under us.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size())) || in.peek() != EOF)
        return {std::nullopt, {.kind = SetupProblem::Kind::not_read_whole}};
    return ReadSetup(text, base);
}

bool SaveSetupFile(const std::filesystem::path& file, const std::string& text, std::ostream& err)
{
    if (WriteBlockFile(file, std::as_bytes(std::span(text))))
        return true;
    err << "vantor_studio: could not write the setup file " << file.string() << "\n";
    return false;
}
