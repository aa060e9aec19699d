// LandPaymentPreview: tells the player at a land connection what standing on will do before it does it.
// While the player stands in the ring and the stay has not paid yet, each row of the price board shows
// what the stay will take of that item ("-40" beside the 100 still owed), and a line over the board
// says to keep standing to pay, or to open the land, or that there is nothing to pay yet. Off the ring
// the board shows only what is owed.
// Depends on the land connection (what is owed, what a stay would take) and the price board's labels.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/Content/LandTuning.h"
#include "Scripts/Model/Item.h"

namespace Harvest {

class LandscapeConnectionHandler;

class LandPaymentPreview : public Platform::Component {
public:
    /// The connection previewed.
    Platform::Ref<LandscapeConnectionHandler> connection;
    /// Per item of the price, the label that shows what the stay will take; missing for other items.
    PerItem<Platform::Ref<Platform::Text>> takeLabels;
    /// The line over the board, shown only during a stay, and its text.
    Platform::Ref<Platform::GameObject> banner;
    Platform::Ref<Platform::Text> bannerText;
    StayTexts texts;

    /// Makes room in the banner's text for its longest line, so a stay never reaches the heap.
    void Start() override;
    /// Shows the preview of the frame's state, after the connection's stay step has run.
    void LateUpdate() override;

private:
    enum class Line { Hidden, Pay, Open, Nothing };

    void ShowTake(Item item, int take);
    void ShowLine(Line line);

    /// What each label shows now, so a label is written only when it changes.
    PerItem<int> _shownTake{};
    Line _shownLine = Line::Hidden;
};

} // namespace Harvest
