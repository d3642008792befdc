/*
 * Routes the host's success messages to callbacks kept by request id. Awake registers the message
 * names, each handler passes its id to MsgProcess, and AddEvent and RemoveEvent maintain the
 * table.
 */
#include "game/platform/ads/NativeMsgReceiver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/HostMessages.h"

namespace Quillmere {

void NativeMsgReceiver::Awake() {
    using Method = void (NativeMsgReceiver::*)(const std::string&);
    const std::pair<const char*, Method> methods[] = {
        {kRewardedVideoSuccess, &NativeMsgReceiver::OnRewardedVideoAdSuccess},
        {"OnBannerAdSuccess", &NativeMsgReceiver::OnBannerAdSuccess},
        {"OnFullScreeAdSuccess", &NativeMsgReceiver::OnFullScreeAdSuccess},
        {"OnPaySuccess", &NativeMsgReceiver::OnPaySuccess},
    };
    for (const auto& entry : methods) {
        // Copied by value because the lambda outlives the local table.
        const Method method = entry.second;
        eng::HostMessages::Register(this, entry.first, [this, method](const std::string& id) { (this->*method)(id); });
    }
}

// The registered lambdas hold this, so they must go before the component does.
void NativeMsgReceiver::OnDestroy() { eng::HostMessages::UnregisterAll(this); }

bool NativeMsgReceiver::MsgProcess(const std::string& id) {
    if (id.empty()) {
        eng::Log::Warning("发放奖励【{0}】失败.", "null or empty");
        return false;
    }
    eng::Log::Info("发送奖励，参数:{0}.", eng::SafeLogText(id));
    auto it = m_MsgDic.find(id);
    if (it == m_MsgDic.end()) {
        eng::Log::Error("发放奖励{0}失败.", eng::SafeLogText(id));
        return false;
    }
    // The callback may add or remove entries, this one included.
    const Callback callback = it->second;
    // The entry stays in the table afterwards, so a repeated message runs it again until
    // RemoveEvent is called. A known id with an empty callback still counts as processed.
    if (callback) callback(id);
    return true;
}

// A duplicate id is refused and the first callback kept.
bool NativeMsgReceiver::AddEvent(const std::string& id, Callback callback) {
    if (id.empty() || m_MsgDic.count(id)) return false;
    m_MsgDic.emplace(id, std::move(callback));
    return true;
}

bool NativeMsgReceiver::RemoveEvent(const std::string& id) {
    if (id.empty()) return false;
    return m_MsgDic.erase(id) != 0;
}

// Digits only: "-5" is false, and an empty text is true.
bool NativeMsgReceiver::IsNumber(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace Quillmere
