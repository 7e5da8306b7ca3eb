// One region of zero-filled, readable and writable memory obtained from the
// system, released when its owner goes. An inaccessible guard page on either
// side turns any access just outside the region into a fault instead of a
// silent read of a neighbour's memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qinghe {

class MappedRegion {
  public:
    MappedRegion() = default;
    ~MappedRegion();
    MappedRegion(MappedRegion&& other) noexcept;
    MappedRegion& operator=(MappedRegion&& other) noexcept;
    MappedRegion(const MappedRegion&) = delete;
    MappedRegion& operator=(const MappedRegion&) = delete;

    // `size` bytes at the address `preferred` when that address is free and
    // page-aligned, anywhere else otherwise; empty when the system gives no
    // memory. The pages are never executable.
    static MappedRegion Reserve(std::uint64_t size, std::uintptr_t preferred);

    explicit operator bool() const { return base_ != nullptr; }
    std::uintptr_t address() const { return reinterpret_cast<std::uintptr_t>(base_); }
    std::span<std::uint8_t> bytes() const { return {base_, size_}; }
    void Release();

  private:
    void* mapping_ = nullptr;  // including the guard pages
    std::size_t mapping_size_ = 0;
    std::uint8_t* base_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace qinghe
