// The handbook's saved tables as the game reads them, through the preference store: the input
// is the text of "fishKillCountDic", a newline, and the text of "boxStatusDic". Whatever they
// hold loads without a fault with a few bounded log lines, and what loaded is saved and loads
// back the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameArchitecture.h"
#include "game/progression/HandBookModel.h"

namespace {
HandBookModel* FreshBook() {
    GameArchitecture::ResetInstance();
    return GameArchitecture::Interface()->GetModel<HandBookModel>();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        return eng::PlayerPrefs::Open(":memory:");
    }();
    static eng::Engine& engine = *new eng::Engine;  // kept to the end: the registry it uses goes first at exit
    (void)engine;
    if (!ready) std::abort();

    const std::string_view text = fuzz::Text(data, size);
    const size_t split = text.find('\n');
    eng::PlayerPrefs::DeleteAll();
    eng::PlayerPrefs::SetString("fishKillCountDic", std::string(text.substr(0, split)));
    eng::PlayerPrefs::SetString("boxStatusDic", split == text.npos ? "" : std::string(text.substr(split + 1)));

    eng::LogCapture log;
    HandBookModel* book = FreshBook();
    fuzz::CheckLogLines(log);
    if (log.lines().size() > 40) std::abort();  // a table of many bad members names a few
    const auto kills = book->FishKillCountDic();
    const auto boxes = book->BoxStatusDic();
    book->Save();
    book = FreshBook();
    if (book->FishKillCountDic() != kills || book->BoxStatusDic() != boxes) std::abort();
    GameArchitecture::ResetInstance();
    return 0;
}
