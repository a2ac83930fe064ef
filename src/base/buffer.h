#pragma once

// Buffers of bytes that are written before they are read.

#include <cstddef>
#include <memory>

namespace quorvel {

// A buffer of bytes that are not cleared when it is made or grows: a megabyte buffer for a file
// of a few kilobytes costs only the pages that are written, not a megabyte of zeros. Growing it
// loses what it held.
template <class Byte>
class Buffer {
  public:
    Buffer() = default;
    explicit Buffer(std::size_t size) { resize(size); }

    void resize(std::size_t size) {
        if (size > _capacity) {
            _bytes = std::make_unique_for_overwrite<Byte[]>(size);
            _capacity = size;
        }
        _size = size;
    }

    Byte* data() { return _bytes.get(); }
    const Byte* data() const { return _bytes.get(); }
    std::size_t size() const { return _size; }

  private:
    std::unique_ptr<Byte[]> _bytes;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
};

using ByteBuffer = Buffer<unsigned char>;

}  // namespace quorvel
