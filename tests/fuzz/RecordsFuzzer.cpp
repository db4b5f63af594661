// A JSON document read into records: the static game data, the start of an online table, and the files the
// game keeps of its saved games and its inventory. Whatever a reader accepts must be written back in a form
// that reads the same, since the game stores what it has read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/local/LocalRecords.h"
#include "data/local/MatchRecords.h"
#include "data/static/StaticGameData.h"
#include "engine/base/Json.h"
#include "online/table/TableInit.h"

using namespace Tarvelo;

namespace {

template <class T>
void ReadAndWriteBack(std::string_view text) {
    const std::optional<T> record = FromJson<T>(text);
    if (!record) return;
    const std::string written = ToJson(*record);
    const std::optional<T> again = FromJson<T>(written);
    if (!again || ToJson(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const std::optional<Json> tree = ParseJson(text)) {
        const std::optional<Json> again = ParseJson(JsonText(*tree));
        if (!again || JsonText(*again) != JsonText(*tree)) std::abort();
    }
    ReadAndWriteBack<StaticGameData>(text);
    ReadAndWriteBack<TableInit>(text);
    ReadAndWriteBack<SaveGame>(text);
    ReadAndWriteBack<LocalInventoryFile>(text);
    ReadAndWriteBack<APISettingData>(text);
    return 0;
}
