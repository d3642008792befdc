#pragma once
// The fish handbook's progress: catches per kind of fish and the chests claimed. Both tables are
// stored as JSON text ("fishKillCountDic", "boxStatusDic") and rewritten after every change.
#include <map>

#include "engine/arch/Architecture.h"

class HandBookModel : public eng::arch::AbstractModel {
public:
    const std::map<int, int>& FishKillCountDic() const { return fishKillCountDic; }
    const std::map<int, bool>& BoxStatusDic() const { return boxStatusDic; }

    void Load();
    void Save();
    void AddFishKilledCount(int id);
    // Catches of all kinds together (not the number of kinds), at most INT32_MAX.
    int GetFishKilledCount() const;
    void SetBoxSatus(int id);

protected:
    void OnInit() override { Load(); }

private:
    std::map<int, int> fishKillCountDic;
    std::map<int, bool> boxStatusDic;
};
