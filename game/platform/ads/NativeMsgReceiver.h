#pragma once
// Where the host's success messages arrive, on "Game Framework": OnRewardedVideoAdSuccess,
// OnBannerAdSuccess, OnFullScreeAdSuccess and OnPaySuccess, each with the id of the request,
// run the callback registered under that id.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"

namespace Quillmere {

class NativeMsgReceiver : public eng::Component {
public:
    using Callback = std::function<void(const std::string& id)>;
    // The message the host sends when a rewarded video has paid.
    static constexpr const char* kRewardedVideoSuccess = "OnRewardedVideoAdSuccess";

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void OnRewardedVideoAdSuccess(const std::string& id) { MsgProcess(id); }
    void OnBannerAdSuccess(const std::string& id) { MsgProcess(id); }
    void OnFullScreeAdSuccess(const std::string& id) { MsgProcess(id); }
    void OnPaySuccess(const std::string& id) { MsgProcess(id); }

    bool MsgProcess(const std::string& id);
    bool AddEvent(const std::string& id, Callback callback);
    bool HasEvent(const std::string& id) const { return !id.empty() && m_MsgDic.count(id) != 0; }
    bool RemoveEvent(const std::string& id);
    void ClearArgs() {}
    static bool IsNumber(const std::string& text);

private:
    std::unordered_map<std::string, Callback> m_MsgDic;
};

}  // namespace Quillmere
