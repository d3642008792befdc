#pragma once
// One of the kit's service buttons (closing the account, more games, customer service, the
// privacy page): labelled with its kind, shown only on the platforms that offer it.
#include <string>

#include "engine/core/Component.h"
#include "game/platform/settings/KitEnums.h"

namespace APK {

enum class BtnType { 注销账号 = 1, 更多精彩 = 2, 联系客服 = 4, 隐私政策 = 8 };

class APKButton : public eng::Component {
public:
    BtnType type = BtnType::隐私政策;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void OnClick();
    void Refresh();

    static std::string Label(BtnType type);
    // The kinds shown on a platform; 0 for a platform the kit does not set up.
    static int Mask(Quillmere::GamePlatform platform);

private:
    int token_ = 0;
};

}  // namespace APK
