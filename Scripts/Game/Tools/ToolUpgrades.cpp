/*
 * Carries out the closing steps shared by special-upgrade purchases, from taking the gold to
 * saving.
 */
#include "Scripts/Game/Tools/ToolUpgrades.h"

#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

namespace Harvest::ToolUpgrades {

void FinishPurchase(Tool tool, const std::string& id, int unlockPrice) {
    if (AutoSaveHandler::Tracing()) {
        ResourceHandler* ledger = ResourceHandler::I.Get();
        // Read before OnGoldLost is raised, so the trace shows the gold before this price; without
        // a ledger it shows 0.
        AutoSaveHandler::TraceMoment("bought", "%s %d %d", id.c_str(),
                                     ledger ? ledger->RecordedAmount(Item::Gold) : 0, unlockPrice);
    }
    GameEvents::OnGoldLost.Raise(unlockPrice);
    Progress::Current().BuySpecial(tool, id);
    if (auto* ui = UIManager::I.Get()) ui->UpdateUpgradeInfo();
    SaveLoadManager::SaveProgress();
}

} // namespace Harvest::ToolUpgrades
