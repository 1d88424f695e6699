// The saved record's file form: exact bytes, round trips and every way a file can be wrong.

#include "persistence/DataSave.hpp"

#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/ParamNames.hpp"

namespace lumbre {
namespace {

constexpr std::size_t kLibraryNameLength = 65;  // the library name is one length byte + 65 bytes
// The class record starts at 22 bytes of header and library record, plus the length byte and 65
// name bytes, so at file byte 88; class offsets in these tests count from there.
constexpr std::size_t kClassStart = 22 + 1 + kLibraryNameLength;  // C

// Reads four bytes, lowest first, so FA 00 00 00 gives 250. Shifting in unsigned avoids overflow
// into the sign bit for a high last byte. There is no bounds check: the caller makes sure that at
// + 4 fits in the vector.
std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

TEST(DataSave, LayoutMatchesTheBinaryFormatByteForByte) {
    DataSave data;
    data.dineroDelJuego = 250;
    data.numeroDeVIdas = 2;
    data.nivelesDesbloqueados = 4;
    data.numeroDeListaPlayers = 1;
    data.numeroDeListaObjetos = 2;
    data.personajeComprado0 = true;
    data.objetoDComprado0 = false;
    const auto b = WriteDataSave(data);

    // These two asserts stop the test early, because all the offsets and iterator ranges below are
    // read unchecked and hold only for a 65-byte library name and 275 bytes in total.
    ASSERT_EQ(std::strlen(kDataSaveLibrary), kLibraryNameLength);
    ASSERT_EQ(b.size(), kClassStart + 187);
    const std::vector<std::uint8_t> header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                                              12, 2, 0, 0, 0, kLibraryNameLength};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 23), header);
    EXPECT_EQ(std::string(b.begin() + 23, b.begin() + 23 + kLibraryNameLength), kDataSaveLibrary);

    const std::size_t c = kClassStart;
    EXPECT_EQ(b[c], 5);
    EXPECT_EQ(Int32At(b, c + 1), 1);
    EXPECT_EQ(b[c + 5], 8);
    EXPECT_EQ(std::string(b.begin() + c + 6, b.begin() + c + 14), "DataSave");
    EXPECT_EQ(Int32At(b, c + 14), 7);
    const std::string names(b.begin() + c + 18, b.begin() + c + 146);
    // Each name follows its length byte, giving 121 letters + 7 lengths = 128 bytes. The literals
    // are split because a hex escape takes every hex digit after it: joined up, \x0E would swallow
    // the 'd' of dineroDelJuego.
    EXPECT_EQ(names, std::string("\x0E" "dineroDelJuego" "\x0D" "numeroDeVIdas" "\x14" "nivelesDesbloqueados"
                                 "\x14" "numeroDeListaPlayers" "\x14" "numeroDeListaObjetos"
                                 "\x12" "personajeComprado0" "\x10" "objetoDComprado0"));
    // Two tables of seven entries in member order: one binary type each, then one primitive type
    // each, where the five 8s line up with the integers and the two 1s with the booleans.
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + c + 146, b.begin() + c + 160),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 1, 1}));
    EXPECT_EQ(Int32At(b, c + 160), 2);
    // The values follow in member order without names: 250 is FA 00 00 00, then 2 lives.
    // Reordering the members would move every offset checked here.
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + c + 164, b.begin() + c + 172),
              (std::vector<std::uint8_t>{0xFA, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Int32At(b, c + 172), 4);
    EXPECT_EQ(Int32At(b, c + 176), 1);
    EXPECT_EQ(Int32At(b, c + 180), 2);
    EXPECT_EQ(b[c + 184], 1);
    EXPECT_EQ(b[c + 185], 0);
    EXPECT_EQ(b[c + 186], 11);
}

TEST(DataSave, RoundTripKeepsEveryValue) {
    // The third case holds negative lives and the fourth both ends of the 32-bit range; the lowest
    // value is written as a subtraction because its digits alone don't fit an int. Each boolean is
    // true in at least one case.
    const DataSave cases[] = {
        {},
        {250, 2, 4, 1, 2, true, false},
        {0, -1, 0, 0, 0, false, true},
        {2147483647, -2147483647 - 1, 12, 3, 0, true, true},
    };
    for (const DataSave& data : cases) {
        // The -5s occur in no case, so an integer that the reader forgets to fill shows up in the
        // comparison.
        DataSave back{-5, -5, -5, -5, -5, false, false};
        std::string error;
        ASSERT_TRUE(ReadDataSave(WriteDataSave(data), back, error)) << error;
        EXPECT_EQ(back, data);
    }
}

TEST(DataSave, AnyLibraryNameIsAccepted) {
    // A writer with another (long) library name: the class record moves but reads the same.
    const std::string library(200, 'x');
    auto b = WriteDataSave({7, 3, 1, 0, 0, true, true});
    // Stops before byte 22, the old one-byte length, which the longer name replaces with two
    // bytes.
    std::vector<std::uint8_t> other(b.begin(), b.begin() + 22);
    // The length goes out seven bits at a time, low part first, with the high bit meaning that
    // more follows: 200 becomes C8 01. The class record then starts at byte 224 instead of 88.
    other.push_back(0x80 | (library.size() & 0x7F));
    other.push_back(static_cast<std::uint8_t>(library.size() >> 7));
    other.insert(other.end(), library.begin(), library.end());
    other.insert(other.end(), b.begin() + kClassStart, b.end());
    DataSave back;
    std::string error;
    ASSERT_TRUE(ReadDataSave(other, back, error)) << error;
    EXPECT_EQ(back, (DataSave{7, 3, 1, 0, 0, true, true}));
}

TEST(DataSave, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
    const auto full = WriteDataSave({250, 2, 4, 1, 2, true, false});
    // Runs from the empty file up to one byte short of the whole, so each field is cut at every
    // possible place and has to give the same kind of error.
    for (std::size_t n = 0; n < full.size(); ++n) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        DataSave out{1, 1, 1, 1, 1, true, true};
        std::string error;
        EXPECT_FALSE(ReadDataSave(cut, out, error)) << n;
        EXPECT_NE(error.find("file ends too early"), std::string::npos) << n << ": " << error;
        EXPECT_EQ(out, (DataSave{1, 1, 1, 1, 1, true, true})) << "nothing is copied on a failure";
    }
}

// One byte to overwrite in a good file, with the error it has to cause. The value must differ from
// the byte already there, or the file would stay valid.
struct Alteration {
    std::size_t offset;  // from the class record's start when `inClass`, else from the file's
    bool inClass;
    std::uint8_t value;
    const char* expected;  // part of the error text
    // Defaults to the altered byte itself, which works because offset is declared earlier and so
    // is initialised first. Strings are reported at their length byte: changing class byte 6, the
    // first letter of the name, is reported at 5, file byte 93.
    std::size_t reportedAt = offset;  // where the error points: the start of an altered string

    std::size_t FileOffset() const { return offset + (inClass ? kClassStart : 0); }
};

void PrintTo(const Alteration& a, std::ostream* os) {
    *os << "byte " << a.FileOffset() << " set to " << static_cast<unsigned>(a.value) << ": " << a.expected;
}

class DataSaveAltered : public ::testing::TestWithParam<Alteration> {};

TEST_P(DataSaveAltered, IsRefusedSayingWhatIsWrong) {
    const Alteration& a = GetParam();
    auto b = WriteDataSave({250, 2, 4, 1, 2, true, false});
    const std::size_t at = a.offset + (a.inClass ? kClassStart : 0);
    b[at] = a.value;
    DataSave out;
    std::string error;
    EXPECT_FALSE(ReadDataSave(b, out, error));
    EXPECT_NE(error.find(a.expected), std::string::npos) << error;
    const std::size_t reported = a.reportedAt + (a.inClass ? kClassStart : 0);
    // The colon is part of the search so that an expected "byte 1:" isn't satisfied by "byte 18:".
    EXPECT_NE(error.find("byte " + std::to_string(reported) + ":"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Records, DataSaveAltered,
    ::testing::Values(Alteration{0, false, 1, "SerializedStreamHeader"}, Alteration{1, false, 2, "root object id"},
                      Alteration{5, false, 0, "header id"}, Alteration{9, false, 2, "major version"},
                      Alteration{13, false, 1, "minor version"}, Alteration{17, false, 5, "BinaryLibrary"},
                      Alteration{18, false, 3, "library id"},
                      Alteration{0, true, 4, "ClassWithMembersAndTypes"}, Alteration{1, true, 9, "object id"},
                      Alteration{6, true, 'd', "class name", 5}, Alteration{14, true, 6, "member count"},
                      Alteration{19, true, 'D', "member name", 18}, Alteration{130, true, 'X', "member name", 129},
                      Alteration{146, true, 1, "binary type"}, Alteration{153, true, 9, "primitive type"},
                      Alteration{159, true, 8, "primitive type"}, Alteration{160, true, 7, "library id of the class"},
                      Alteration{184, true, 2, "personajeComprado0"}, Alteration{185, true, 0xFF, "objetoDComprado0"},
                      Alteration{186, true, 12, "MessageEnd"}),
    [](const auto& info) {
        // The offset keeps the generated names unique, as some expected texts repeat: "primitive
        // type" occurs at class bytes 153 and 159, file bytes 241 and 247.
        return test::CamelName(info.param.expected) + "AtByte" + std::to_string(info.param.FileOffset());
    });

TEST(DataSave, BytesAfterTheEndRecordAreRefused) {
    auto b = WriteDataSave({});
    b.push_back(0);
    DataSave out;
    std::string error;
    EXPECT_FALSE(ReadDataSave(b, out, error));
    EXPECT_NE(error.find("after the end record"), std::string::npos) << error;
}

TEST(DataSave, AStringLongerThanTheFileIsRefused) {
    auto b = WriteDataSave({});
    // FF 7F decodes to 127 + (127 << 7) = 16383, while the file has 275 bytes. Byte 23 was the
    // first letter of the name and now serves as the second length byte.
    b[22] = 0xFF;  // library name length: a varint that claims far more bytes than there are
    b[23] = 0x7F;
    DataSave out;
    std::string error;
    EXPECT_FALSE(ReadDataSave(b, out, error));
    EXPECT_NE(error.find("file ends too early in a string"), std::string::npos) << error;
}

}  // namespace
}  // namespace lumbre
