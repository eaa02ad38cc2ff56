/*
 * Hashes fixed messages in memory and compares each digest, written as lower-case hexadecimal
 * text, with the value listed beside it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/firmware/sha256.h"

namespace {

// Takes the characters without the terminating zero: "abc" becomes three bytes, and a fourth would
// change the digest.
std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The FIPS 180 examples, and lengths at each edge of the padding: 55 bytes leave room
// for the length in the last chunk, 56 do not, 64 fill a whole chunk.
TEST(Sha256, GivesTheStandardDigests)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> message;
        const char* want;
    };
    // Padding adds one byte and an 8-byte length: 55 + 9 = 64 fits one chunk, 56 + 9 = 65 needs
    // two. The 448-bit text is also 56 bytes. A million bytes are exactly 15625 chunks, so the
    // padding gets a chunk to itself.
    const Case cases[] = {
        {"empty", {}, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", Bytes("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"448 bits", Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"896 bits",
         Bytes("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmn"
               "opq"
               "rstnopqrstu"),
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {"one million a", std::vector<std::uint8_t>(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"55 bytes", std::vector<std::uint8_t>(55, 'a'),
         "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {"56 bytes", std::vector<std::uint8_t>(56, 'a'),
         "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {"64 bytes", std::vector<std::uint8_t>(64, 'a'),
         "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const Case& c : cases) {
        // Names the message in a failure, since the digests alone do not tell which one it was.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sha256Text(Sha256(c.message)), c.want);
    }
}

}  // namespace
