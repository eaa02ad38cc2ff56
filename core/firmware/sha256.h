#pragma once
// SHA-256 (FIPS 180-4), for the sums shown beside the firmware files and checked against
// a `.sha256` file. The core links no library that has it, and the files are small.
#include <array>
#include <cstdint>
#include <span>
#include <string>

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::span<const std::uint8_t> bytes);
// The digest as sha256sum writes it: 64 lower-case hex digits.
std::string Sha256Text(const Sha256Digest& digest);
