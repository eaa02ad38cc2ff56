// The owner's name as the hub keeps it: cut to 49 bytes at a character boundary with a
// zero byte after it, control characters and broken UTF-8 refused with nothing sent.
#include "core/edit/owner_name.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/edit/edits_fixture.h"

namespace {

// Each row of a table goes through OwnerNameFrom, and the problem, the cut flag and the whole
// fixed-size field are compared with that row. A fixture test then takes the same rules through
// SetOwnerName, from the image to the one write the simulated hub receives. It ends with a refused
// name, after which the image must be byte for byte what it was.
struct OwnerCase {
    const char* name;
    std::string given;
    // The text kept in the field; the rest of it is zero.
    std::string kept;
    OwnerNameProblem problem;
    bool cut;
};

// The lengths put a following character on either side of the 49-byte limit: 47 + 2 bytes just
// fit, while 48 + 2 and 47 + 3 both make 50, so the whole character goes and 48 or 47 bytes stay.
const std::string k47(47, 'a');
const std::string k48(48, 'b');
const std::string k49(49, 'c');

// A refused row expects an empty field and no cut, even when the text is too long: 49 bytes and
// one control character make 50, yet the character is reported, not silently cut off.
const OwnerCase kOwnerCases[] = {
    {"empty", "", "", OwnerNameProblem::none, false},
    {"49 bytes fill the field", k49, k49, OwnerNameProblem::none, false},
    {"50 bytes lose the last", k49 + "d", k49, OwnerNameProblem::none, true},
    {"a two-byte character that ends at byte 49 stays", k47 + "\xC3\xA9", k47 + "\xC3\xA9", OwnerNameProblem::none,
     false},
    {"a two-byte character across the cut goes whole", k48 + "\xC3\xA9", k48, OwnerNameProblem::none, true},
    {"a three-byte character across the cut goes whole", k47 + "\xE4\xB8\xAD", k47, OwnerNameProblem::none, true},
    {"Chinese that fits", "\xE8\xBD\xA6\xE9\x98\x9F B", "\xE8\xBD\xA6\xE9\x98\x9F B", OwnerNameProblem::none,
     false},
    {"a line break", "Team\nBlue", "", OwnerNameProblem::control_character, false},
    {"a tab", "Team\tBlue", "", OwnerNameProblem::control_character, false},
    {"DEL", "Team\x7F", "", OwnerNameProblem::control_character, false},
    {"a C1 control character", "Team\xC2\x85", "", OwnerNameProblem::control_character, false},
    {"a control character past the cut", k49 + "\x01", "", OwnerNameProblem::control_character, false},
    {"a stray continuation byte", "Team\x80", "", OwnerNameProblem::not_utf8, false},
    {"a character cut short", "Team\xE4\xB8", "", OwnerNameProblem::not_utf8, false},
    {"an overlong slash", "\xC0\xAF", "", OwnerNameProblem::not_utf8, false},
};

TEST(OwnerName, IsCutAtACharacterBoundaryAndRefusesControlCharacters)
{
    for (const OwnerCase& c : kOwnerCases) {
        SCOPED_TRACE(c.name);
        const OwnerNameField field = OwnerNameFrom(c.given);
        EXPECT_EQ(field.problem, c.problem);
        EXPECT_EQ(field.cut, c.cut);
        // Starts as all zeros, so the comparison also covers the bytes after the kept text.
        std::array<char, kOwnerNameField> want{};
        std::copy(c.kept.begin(), c.kept.end(), want.begin());
        EXPECT_EQ(field.bytes, want);
        EXPECT_EQ(field.bytes.back(), '\0') << "the hub's field ends with a zero byte";
    }
}

class OwnerNameEditTest : public EditsTest {};

TEST_F(OwnerNameEditTest, SendsTheCutNameAndARefusedOneChangesAndSendsNothing)
{
    const CEdits::OwnerNameEdit sent = edits.SetOwnerName(k49 + "\xE4\xB8\xAD");
    ASSERT_TRUE(sent.record);
    EXPECT_TRUE(sent.cut);
    EXPECT_EQ(OwnerNameOf(flash), k49);
    std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].subcommand, item::kUserName);
    // The explicit length takes in the zero byte, where a string built from the pointer alone
    // would stop.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(writes[0].payload), kOwnerNameField),
              k49 + std::string(1, '\0'));
    EXPECT_TRUE(HubMatchesImage());

    const SVantor_Flash before = flash;
    const CEdits::OwnerNameEdit refused = edits.SetOwnerName("Team\nBlue");
    EXPECT_FALSE(refused.record);
    EXPECT_EQ(refused.problem, OwnerNameProblem::control_character);
    EXPECT_EQ(std::memcmp(&before, &flash, sizeof flash), 0);
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
