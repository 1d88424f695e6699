/*
 * Encodes a DataSave as a fixed sequence of binary records and decodes the same sequence. Writer
 * appends to a byte vector it owns; Reader walks a borrowed one, keeping a position and the first
 * error. WriteDataSave and ReadDataSave go through the same constants in the same order, so a
 * change to the layout has to be made in both.
 */
#include "persistence/DataSave.hpp"

#include <array>
#include <string_view>

namespace lumbre {

namespace {

// MS-NRBF record types and enumerations used by the file.
constexpr std::uint8_t kSerializedStreamHeader = 0;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveBoolean = 1;
constexpr std::uint8_t kPrimitiveInt32 = 8;

// Appears both in the stream header and as the class record's object id; the two must agree for
// the header to point at the saved object.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kLibraryId = 2;
constexpr std::string_view kClassName = "DataSave";

// Order matters: the values in the file carry no names of their own, so these names, the types
// below and the value reads and writes must all line up.
constexpr std::array<std::string_view, 7> kMemberNames = {
    "dineroDelJuego", "numeroDeVIdas", "nivelesDesbloqueados", "numeroDeListaPlayers",
    "numeroDeListaObjetos", "personajeComprado0", "objetoDComprado0"};
constexpr std::array<std::uint8_t, 7> kMemberTypes = {kPrimitiveInt32, kPrimitiveInt32, kPrimitiveInt32,
                                                      kPrimitiveInt32, kPrimitiveInt32, kPrimitiveBoolean,
                                                      kPrimitiveBoolean};

class Writer {
public:
    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Int32(std::int32_t v) {
        // Shifting the unsigned form keeps negative values well defined. The low byte goes first:
        // 258 becomes 02 01 00 00.
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(u >> shift));
    }
    /// Length as a 7-bit variable-length integer, then the UTF-8 bytes.
    void String(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // Seven bits go out per byte, low bits first, with the high bit meaning more follow. A
        // length of 300 becomes AC 02.
        while (n >= 0x80) {
            Byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<std::uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    // Moves the buffer out, so call it once, when writing is complete.
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

/// Reads with bounds checks; the first failure is kept with the offset where it happened and
/// every later read fails too, so a reader can check once at the end of a group.
class Reader {
public:
    // Keeps a reference only: the byte vector must outlive the reader.
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    void Fail(std::size_t at, const std::string& what) {
        if (ok()) error_ = "byte " + std::to_string(at) + ": " + what;
    }
    std::uint8_t Byte() {
        // After a failure reads yield 0 and the position stays put, so values read from then on
        // mean nothing until ok() is checked.
        if (!ok()) return 0;
        if (pos_ >= bytes_.size()) {
            Fail(pos_, "file ends too early");
            return 0;
        }
        return bytes_[pos_++];
    }
    std::int32_t Int32() {
        std::uint32_t u = 0;
        for (int shift = 0; shift < 32; shift += 8) u |= static_cast<std::uint32_t>(Byte()) << shift;
        return static_cast<std::int32_t>(u);
    }
    std::string String() {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int i = 0, shift = 0;; ++i, shift += 7) {
            const std::uint8_t b = Byte();
            if (!ok()) return {};
            // The fifth byte supplies bits 28 and up, of which only three fit in 31 bits. The mask
            // also rejects a continuation bit here, so the loop ends after five bytes at most.
            if (i == 4 && (b & 0xF8) != 0) {
                Fail(at, "string length does not fit in 31 bits");
                return {};
            }
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        // Compares with what remains instead of adding to the position, so a huge length cannot
        // overflow. The position never passes the size, so the subtraction cannot wrap. Checking
        // before the copy also avoids allocating for a false length.
        if (length > bytes_.size() - pos_) {
            Fail(at, "file ends too early in a string of " + std::to_string(length) + " bytes");
            return {};
        }
        std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
        pos_ += length;
        return s;
    }

    void ExpectByte(std::uint8_t want, const char* what) {
        // Taken before the read, so the error names where the value starts, not where it ends.
        const std::size_t at = pos_;
        const std::uint8_t got = Byte();
        if (ok() && got != want)
            Fail(at, std::string("expected ") + what + " " + std::to_string(want) + ", got " + std::to_string(got));
    }
    void ExpectInt32(std::int32_t want, const char* what) {
        const std::size_t at = pos_;
        const std::int32_t got = Int32();
        if (ok() && got != want)
            Fail(at, std::string("expected ") + what + " " + std::to_string(want) + ", got " + std::to_string(got));
    }
    void ExpectString(std::string_view want, const char* what) {
        const std::size_t at = pos_;
        const std::string got = String();
        if (ok() && got != want) Fail(at, std::string("expected ") + what + " \"" + std::string(want) + "\", got \"" + got + "\"");
    }
    bool Boolean(const char* member) {
        const std::size_t at = pos_;
        const std::uint8_t b = Byte();
        // Only 0 and 1 are accepted; any other byte is an error instead of counting as true.
        if (ok() && b > 1) Fail(at, std::string(member) + " is not a boolean (" + std::to_string(b) + ")");
        return b == 1;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

std::vector<std::uint8_t> WriteDataSave(const DataSave& data) {
    Writer w;
    // The header takes 17 bytes: one type byte and four 32-bit integers.
    w.Byte(kSerializedStreamHeader);
    w.Int32(kRootId);
    w.Int32(kHeaderId);
    w.Int32(kMajorVersion);
    w.Int32(kMinorVersion);

    w.Byte(kBinaryLibrary);
    w.Int32(kLibraryId);
    w.String(kDataSaveLibrary);

    w.Byte(kClassWithMembersAndTypes);
    w.Int32(kRootId);
    w.String(kClassName);
    w.Int32(static_cast<std::int32_t>(kMemberNames.size()));
    for (std::string_view name : kMemberNames) w.String(name);
    // All the binary type bytes come first, one per member, and only then the primitive type of
    // each.
    for (std::size_t i = 0; i < kMemberTypes.size(); ++i) w.Byte(kBinaryTypePrimitive);
    for (std::uint8_t type : kMemberTypes) w.Byte(type);
    // Refers back to the library record above, so it must repeat that record's id.
    w.Int32(kLibraryId);

    // Bare values in kMemberNames order: five integers and two single bytes, 22 bytes in all.
    w.Int32(data.dineroDelJuego);
    w.Int32(data.numeroDeVIdas);
    w.Int32(data.nivelesDesbloqueados);
    w.Int32(data.numeroDeListaPlayers);
    w.Int32(data.numeroDeListaObjetos);
    w.Byte(data.personajeComprado0 ? 1 : 0);
    w.Byte(data.objetoDComprado0 ? 1 : 0);

    w.Byte(kMessageEnd);
    return w.Take();
}

bool ReadDataSave(const std::vector<std::uint8_t>& bytes, DataSave& out, std::string& error) {
    // The checks run straight through without testing each result, because the reader keeps the
    // first failure. If the byte after the header were 5, the error would read "byte 17: expected
    // record type BinaryLibrary 12, got 5", whatever follows.
    Reader r(bytes);
    r.ExpectByte(kSerializedStreamHeader, "record type SerializedStreamHeader");
    r.ExpectInt32(kRootId, "root object id");
    r.ExpectInt32(kHeaderId, "header id");
    r.ExpectInt32(kMajorVersion, "major version");
    r.ExpectInt32(kMinorVersion, "minor version");

    r.ExpectByte(kBinaryLibrary, "record type BinaryLibrary");
    r.ExpectInt32(kLibraryId, "library id");
    // The name is discarded, but its length is still checked and the position moves past it.
    r.String();  // any library name is accepted

    r.ExpectByte(kClassWithMembersAndTypes, "record type ClassWithMembersAndTypes");
    r.ExpectInt32(kRootId, "object id");
    r.ExpectString(kClassName, "class name");
    r.ExpectInt32(static_cast<std::int32_t>(kMemberNames.size()), "member count");
    // Names must match in this exact order; a file with the same members rearranged is refused.
    for (std::string_view name : kMemberNames) r.ExpectString(name, "member name");
    for (std::size_t i = 0; i < kMemberTypes.size(); ++i) r.ExpectByte(kBinaryTypePrimitive, "binary type Primitive");
    for (std::uint8_t type : kMemberTypes) r.ExpectByte(type, "primitive type");
    r.ExpectInt32(kLibraryId, "library id of the class");

    // Filled locally, so a failure partway leaves the caller's record untouched.
    DataSave data;
    data.dineroDelJuego = r.Int32();
    data.numeroDeVIdas = r.Int32();
    data.nivelesDesbloqueados = r.Int32();
    data.numeroDeListaPlayers = r.Int32();
    data.numeroDeListaObjetos = r.Int32();
    data.personajeComprado0 = r.Boolean("personajeComprado0");
    data.objetoDComprado0 = r.Boolean("objetoDComprado0");

    r.ExpectByte(kMessageEnd, "record type MessageEnd");
    // The end record must be the last byte; this also refuses a valid save with extra data
    // appended.
    if (r.ok() && !r.atEnd()) r.Fail(r.offset(), "unexpected bytes after the end record");
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = data;
    return true;
}

}  // namespace lumbre
