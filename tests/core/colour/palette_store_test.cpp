/*
 * Checks that a palette of 14 ten-byte slots passes between memory and disk byte for byte, and
 * what is left in both places when the file is missing, short or cannot be written. Slots are
 * flattened to plain bytes for comparison, so an expectation covers the exact layout and not just
 * single fields. The file tests work in a temporary folder of their own, but slot_data and
 * color_id are shared by the whole process, so the fixture resets them before and after each of
 * its tests.
 */
#include "core/colour/palette_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/colour/file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const SlotArray& slots)
{
    Bytes bytes(sizeof(slots));
    std::memcpy(bytes.data(), slots.data(), bytes.size());
    return bytes;
}

// Reads sizeof(SlotArray) bytes whatever the vector's length, so the caller must pass at least
// 140.
SlotArray SlotsOf(const Bytes& bytes)
{
    SlotArray slots{};
    std::memcpy(slots.data(), bytes.data(), sizeof(slots));
    return slots;
}

// A byte pattern that differs in every position from the start-up palette.
Bytes Pattern(std::size_t length)
{
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The cast keeps the low 8 bits: index 127 gives 0xFF and index 128 starts again at 0x00.
        bytes[i] = static_cast<std::uint8_t>(0x80 + i);
    }
    return bytes;
}

class PaletteFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "vantor-palette-XXXXXX").string();
        // mkdtemp writes the real name over the six X's, so it needs the string's own writable
        // buffer, and name holds the folder's path afterwards.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
        ResetPalette();
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(dir_, error);
        ResetPalette();
    }

    fs::path File() const { return dir_ / kPaletteFileName; }

    // Every file and folder under dir_.
    std::set<fs::path> Names() const
    {
        std::set<fs::path> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_)) {
            names.insert(entry.path());
        }
        return names;
    }

    void Put(const fs::path& path, const Bytes& bytes) const
    {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Bytes Get(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
};

TEST(PaletteStartUp, SlotZeroBlackTheOthersEmpty)
{
    Bytes want(140, 0);
    for (std::size_t k = 1; k < kSlotCount; ++k) {
        // A slot's first byte is its empty flag, so the ones stand at offsets 10, 20 and so on up
        // to 130.
        want[10 * k] = 1;
    }
    EXPECT_EQ(BytesOf(StartupSlots()), want);

    // Both globals are changed first, so that the checks below can tell a reset from a palette
    // that was never touched.
    slot_data[3].empty = 0;
    slot_data[3].color.hue = 200;
    color_id = 7;
    ResetPalette();
    EXPECT_EQ(BytesOf(slot_data), want);
    EXPECT_EQ(color_id, 0);
}

TEST(PaletteLayout, FieldsLandAtTheirFileOffsetsLittleEndian)
{
    SlotArray slots = StartupSlots();
    // Slot 2 starts at byte 2 * 10 = 20. Its hue 0x0167 is expected low byte first, as 0x67 0x01
    // at bytes 21 and 22, and the two last fields follow the same order.
    slots[2] = Sslot{0, SLedData{0x0167, 0x64, 0x32}, 0xAB, 0x0102, 0x0304};
    const Bytes bytes = BytesOf(slots);
    const Bytes want = {0x00, 0x67, 0x01, 0x64, 0x32, 0xAB, 0x02, 0x01, 0x04, 0x03};
    EXPECT_EQ(Bytes(bytes.begin() + 20, bytes.begin() + 30), want);
}

TEST_F(PaletteFileTest, LoadTakesWhatTheFileHolds)
{
    const Bytes startup = BytesOf(StartupSlots());
    const Bytes full = Pattern(200);
    // The expected palette when n bytes were read: those n bytes over the start-up slots. With n =
    // 25 slots 0 and 1 and half of slot 2 come from the file, and the rest keeps its start-up
    // values.
    auto with_prefix = [&](std::size_t n) {
        Bytes want = startup;
        std::copy(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n), want.begin());
        return want;
    };
    struct Case {
        const char* name;
        std::optional<Bytes> file;  // nullopt: no file
        bool folder;                // whether files/ exists at all
        std::size_t want_read;
        Bytes want;
    };
    const std::vector<Case> cases = {
        {"no folder", std::nullopt, false, 0, startup},
        {"no file", std::nullopt, true, 0, startup},
        {"empty file", Bytes{}, true, 0, startup},
        {"two whole slots", Bytes(full.begin(), full.begin() + 20), true, 20, with_prefix(20)},
        {"cut inside slot 2", Bytes(full.begin(), full.begin() + 25), true, 25, with_prefix(25)},
        {"whole palette", Bytes(full.begin(), full.begin() + 140), true, 140, with_prefix(140)},
        {"extra bytes ignored", full, true, 140, with_prefix(140)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the folder, so a file from the case before cannot stand in for
        // a missing one.
        fs::remove_all(dir_ / "files");
        if (c.folder) {
            fs::create_directories(dir_ / "files");
        }
        if (c.file) {
            Put(File(), *c.file);
        }
        SlotArray slots = StartupSlots();
        EXPECT_EQ(LoadPalette(slots, File()), c.want_read);
        EXPECT_EQ(BytesOf(slots), c.want);
    }
}

TEST_F(PaletteFileTest, SaveCreatesFolderAndFileAndReadsBackUnchanged)
{
    SlotArray slots = SlotsOf(Pattern(140));
    std::ostringstream err;
    ASSERT_TRUE(SavePalette(slots, File(), err));
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(Get(File()), BytesOf(slots));

    SlotArray loaded = StartupSlots();
    EXPECT_EQ(LoadPalette(loaded, File()), 140u);
    EXPECT_EQ(BytesOf(loaded), BytesOf(slots));
}

TEST_F(PaletteFileTest, SaveReplacesALongerFileWithExactlyThePalette)
{
    Put(File(), Pattern(300));
    std::ostringstream err;
    ASSERT_TRUE(SavePalette(StartupSlots(), File(), err));
    EXPECT_EQ(Get(File()), BytesOf(StartupSlots()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "files"), fs::directory_iterator()), 1)
        << "nothing but the palette is left in the folder";
}

TEST_F(PaletteFileTest, DeletingASlotChangesOnlyItsFirstByteInTheFile)
{
    SlotArray slots = SlotsOf(Pattern(140));
    // The pattern leaves nonzero values in the empty flags. Clearing them makes the later deletion
    // a change from 0 to 1.
    for (Sslot& slot : slots) {
        slot.empty = 0;
    }
    std::ostringstream err;
    ASSERT_TRUE(SavePalette(slots, File(), err));
    const Bytes before = Get(File());

    slots[5].empty = 1;
    ASSERT_TRUE(SavePalette(slots, File(), err));
    Bytes want = before;
    // Slot 5 starts at byte 5 * 10 = 50, where its empty flag lies.
    want[50] = 1;
    EXPECT_EQ(Get(File()), want);
}

TEST_F(PaletteFileTest, AFailedSaveKeepsThePaletteAndTheOldFileAndSaysSo)
{
    struct Case {
        const char* name;
        fs::path file;
        std::function<void()> block;       // makes the save fail
        std::optional<Bytes> old_file;     // what must survive on disk
        std::optional<rlim_t> size_limit;  // a disk that fills after so many bytes
    };
    const Bytes old = Pattern(140);
    const std::vector<Case> cases = {
        {"folder is a regular file", dir_ / "blocked" / "color_slots", [&] { Put(dir_ / "blocked", Bytes{1}); },
         std::nullopt, std::nullopt},
        {"the disk fills while writing", File(), [&] { Put(File(), old); }, old, 16},
        {"target is a folder", dir_ / "taken",
         [&] {
             fs::create_directories(dir_ / "taken");
             Put(dir_ / "taken" / "inside", Bytes{1});
         },
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The obstacle is put in place before the names are recorded, so that the comparison at
        // the end sees only what the save itself added or removed.
        c.block();
        slot_data = SlotsOf(Pattern(140));
        slot_data[4].empty = 0;
        const Bytes in_memory = BytesOf(slot_data);
        const std::set<fs::path> names = Names();

        std::ostringstream err;
        {
            // The optional lets one block serve cases with and without a limit. A limit of 16
            // bytes stops the 140-byte palette partway, and it is lifted at the end of the block,
            // before the files are checked.
            std::optional<FileSizeLimit> limit;
            if (c.size_limit) {
                limit.emplace(*c.size_limit);
            }
            EXPECT_FALSE(SavePalette(slot_data, c.file, err));
        }
        EXPECT_NE(err.str().find("could not write the palette file"), std::string::npos);
        EXPECT_NE(err.str().find(c.file.string()), std::string::npos);
        EXPECT_EQ(BytesOf(slot_data), in_memory);
        if (c.old_file) {
            EXPECT_EQ(Get(c.file), *c.old_file);
        }
        EXPECT_EQ(Names(), names) << "no temporary file left";
    }
}

TEST_F(PaletteFileTest, AfterAFailedSaveTheNextGoodSaveWritesTheWholePalette)
{
    // A regular file where a folder is needed makes the first save fail.
    Put(dir_ / "blocked", Bytes{1});
    std::ostringstream err;
    slot_data[1].empty = 0;
    slot_data[1].color = SLedData{120, 50, 100};
    EXPECT_FALSE(SavePalette(slot_data, dir_ / "blocked" / "color_slots", err));
    // err still holds the first failure's message, so this save is judged by its result and by the
    // bytes on disk.
    ASSERT_TRUE(SavePalette(slot_data, File(), err));
    EXPECT_EQ(Get(File()), BytesOf(slot_data));
}

}  // namespace
