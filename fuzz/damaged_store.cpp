// The rescue's reader of a damaged preference store's pages: the input is the bytes of the
// database file, followed (from the first write-ahead log magic on, if any) by its log.
// Whatever they hold is read without a fault and within bounds.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/PrefsPages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t split = bytes.find("\x37\x7f\x06\x82");
    split = std::min(split, bytes.find("\x37\x7f\x06\x83"));
    if (split == std::string::npos) split = bytes.size();
    const eng::PrefsPages::Table table =
        eng::PrefsPages::ReadTableFrom(bytes.substr(0, split), bytes.substr(split), "prefs");
    // A row is made of what the input holds: never more rows or text than there are bytes.
    size_t held = 0;
    for (const eng::PrefsPages::Row& row : table.rows) {
        for (const eng::PrefsPages::Value& value : row.columns) held += value.bytes.size();
    }
    if (table.rows.size() > size || held > size) std::abort();
    return 0;
}
