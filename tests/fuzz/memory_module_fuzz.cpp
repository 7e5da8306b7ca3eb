// The loader of program images on any bytes: Load with and without an
// import resolver, GetProc on fixed names, ordinal texts and names taken from
// the input, then Free. The sanitizers watch every read and write; the
// checks below watch what the loader reports.
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "look/memory_module.h"

namespace {

using qinghe::MemoryModule;

// Zero-terminated runs near the end of the input, as names to look up.
std::set<std::string> NamesIn(std::span<const std::uint8_t> bytes) {
    const std::size_t tail = bytes.size() < 256 ? bytes.size() : 256;
    std::set<std::string> names;
    std::string current;
    for (std::uint8_t byte : bytes.last(tail)) {
        if (byte == 0) {
            names.insert(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(byte));
        }
    }
    return names;
}

void LookUp(const MemoryModule& module, std::string_view name) {
    const std::uintptr_t address = module.GetProc(name);
    if (address == 0) return;
    // An export is always an address inside the mapped image.
    FUZZ_CHECK(address > module.Handle());
    FUZZ_CHECK(address < module.Handle() + module.Mapped().size());
}

void Exercise(std::span<const std::uint8_t> image, const qinghe::ImportResolver& resolver) {
    MemoryModule module;
    const bool loaded = module.Load(image, resolver);
    FUZZ_CHECK(loaded == (module.Handle() != 0));
    if (!loaded) {
        FUZZ_CHECK(module.Mapped().empty());
        FUZZ_CHECK(module.GetProc("1") == 0);
        return;
    }
    FUZZ_CHECK(module.Mapped().size() <= MemoryModule::kMaxImageSize);
    for (const char* name : {"", "AttachSkinBlock", "Alpha", "-1", "4294967295", "010"})
        LookUp(module, name);
    for (int ordinal = 0; ordinal < 20; ++ordinal)
        LookUp(module, std::to_string(ordinal));
    for (const std::string& name : NamesIn(image))
        LookUp(module, name);
    FUZZ_CHECK(module.Free());
    FUZZ_CHECK(module.Handle() == 0 && module.GetProc("1") == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    // Knows every import except those whose name starts with 'X'.
    const qinghe::ImportResolver resolver = [size](std::string_view module,
                                                   std::string_view function) -> std::uint32_t {
        // Names are read from inside the image, never beyond it.
        FUZZ_CHECK(module.size() < size && function.size() < size);
        return !function.empty() && function.front() == 'X' ? 0 : 0x7000 + function.size();
    };
    Exercise(image, resolver);
    Exercise(image, {});
    return 0;
}
