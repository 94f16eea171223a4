/*
 * Feeds arbitrary bytes to the spin field's parser and aborts when its reading differs from the
 * reference one, or when the field's value does not follow from that reading.
 */
#include "SpinReference.h"
#include "SpinValue.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto parsed = spin::parseSpinText(text);
    if (parsed != spin::reference::parseSpinText(text)) {
        std::fprintf(stderr, "reading differs from the plain reading\n");
        std::abort();
    }
    // Not 0, so a fallback fixed at 0 would show.
    constexpr std::int32_t minimum = 1;
    if (spin::spinValue(text, minimum) != parsed.value_or(minimum)) {
        std::fprintf(stderr, "value differs from the reading\n");
        std::abort();
    }
    return 0;
}
