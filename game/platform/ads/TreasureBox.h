#pragma once
// Box advertisements and interstitials at fixed intervals of game time, each when switched
// on; also holds the treasure box panel and one layout child per orientation.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class TreasureBox : public eng::Component {
public:
    bool boxEnabled = false;
    int boxFirstTime = 180;
    int boxRepeatTime = 120;
    eng::Ref<eng::GameObject> boxPanel;
    bool adEnabled = false;
    int adFirstTime = 45;
    int adRepeatTime = 45;

    static TreasureBox* Instance() { return s_Instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void ShowBoxHanler();
    void RepeatBox();
    void RepeatAd();
    void SetOrientation();

    static void Reset() { s_Instance.Reset(); }

private:
    static inline eng::Ref<TreasureBox> s_Instance;
    bool warned_ = false;
    int token_ = 0;
};
