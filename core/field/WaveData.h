#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tarvo {

// The smallest stand-in for the platform's persistent-object class: something that can be
// assigned from another persistent object. Classes that accept a source override Assign and
// hand everything they do not know to this one, which refuses with the platform's wording
// ("Cannot assign a TFoo to a TBar").
class TPersistent {
public:
    TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;

    virtual const char* ClassName() const { return "TPersistent"; }
    // Throws std::runtime_error: this class knows no source at all.
    virtual void Assign(const TPersistent* source);
};

// A sound clip: the bytes of a whole RIFF WAVE file held in memory. Playing it is the
// desktop's business; this class only keeps the bytes and their stored form, which is a
// 4-byte signed little-endian size n followed by the n bytes.
class TWaveData : public TPersistent {
public:
    TWaveData() = default;

    const char* ClassName() const override { return "TWaveData"; }

    bool IsEmpty() const { return bytes_.empty(); }
    void Clear();
    // Replaces the clip by a copy of n bytes from source; n <= 0 leaves it empty.
    void SetData(std::int32_t n, const void* source);

    // nullptr empties the clip; another TWaveData is copied; anything else is refused.
    void Assign(const TPersistent* source) override;

    // The stored form. ReadData empties the clip first; a size of 0 or less reads as empty;
    // a stream that ends early throws std::runtime_error and leaves the clip empty.
    void ReadData(std::istream& in);
    void WriteData(std::ostream& out) const;
    // An empty clip is not stored at all: whoever writes the clip skips its "Data" property.
    bool HasDataProperty() const { return !IsEmpty(); }

    // Reads a whole file as the clip. A missing file leaves the clip empty without an error;
    // a file that cannot be read (a folder, a pipe, no permission) throws std::runtime_error.
    void LoadFromFile(const std::string& path);

    // nullptr when empty.
    const std::uint8_t* Bytes() const { return IsEmpty() ? nullptr : bytes_.data(); }
    std::int32_t Size() const { return static_cast<std::int32_t>(bytes_.size()); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace tarvo
