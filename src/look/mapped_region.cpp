#include "look/mapped_region.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

namespace qinghe {
namespace {

std::uint64_t PageSize() {
    static const auto size = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

MappedRegion MappedRegion::Reserve(std::uint64_t size, std::uintptr_t preferred) {
    const std::uint64_t page = PageSize();
    if (size == 0 || size > SIZE_MAX - 3 * page) return {};
    const std::uint64_t rounded = (size + page - 1) / page * page;
    // The guard page before the region sits just below the preferred address.
    void* hint = nullptr;
    if (preferred % page == 0 && preferred > page) hint = reinterpret_cast<void*>(preferred - page);
    const std::size_t total = static_cast<std::size_t>(rounded + 2 * page);
    void* mapping =
        mmap(hint, total, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) return {};
    auto* base = static_cast<std::uint8_t*>(mapping) + page;
    if (mprotect(base, static_cast<std::size_t>(rounded), PROT_READ | PROT_WRITE) != 0) {
        munmap(mapping, total);
        return {};
    }
    MappedRegion region;
    region.mapping_ = mapping;
    region.mapping_size_ = total;
    region.base_ = base;
    region.size_ = static_cast<std::size_t>(size);
    return region;
}

MappedRegion::~MappedRegion() {
    Release();
}

MappedRegion::MappedRegion(MappedRegion&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)),
      mapping_size_(std::exchange(other.mapping_size_, 0)),
      base_(std::exchange(other.base_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

MappedRegion& MappedRegion::operator=(MappedRegion&& other) noexcept {
    if (this != &other) {
        Release();
        mapping_ = std::exchange(other.mapping_, nullptr);
        mapping_size_ = std::exchange(other.mapping_size_, 0);
        base_ = std::exchange(other.base_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void MappedRegion::Release() {
    if (mapping_ != nullptr) munmap(mapping_, mapping_size_);
    mapping_ = nullptr;
    mapping_size_ = 0;
    base_ = nullptr;
    size_ = 0;
}

}  // namespace qinghe
