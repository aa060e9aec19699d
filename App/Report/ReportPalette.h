// ReportPalette: the colours the report pages draw each thing in, the same on every chart and page.
#pragma once

#include "Scripts/Model/Item.h"

#include <array>
#include <cstddef>

namespace HarvestReport::Palette {

/// Gold, eggplant, tomato, wheat, corn.
inline constexpr std::array<const char*, Harvest::ItemCount> Resources{"#d4a017", "#7b3f9e", "#d9432f",
                                                                       "#9c7a3c", "#e3b800"};
/// Sickle, water bottle, shoes.
inline constexpr std::array<const char*, 3> Tools{"#56707f", "#2f80c9", "#c2671f"};
inline constexpr const char* Level = "#3d7a2a";
inline constexpr const char* Health = "#d0413a";
inline constexpr const char* Death = "#8e1b1b";
inline constexpr const char* Land = "#3d7a2a";
inline constexpr const char* FrameMedian = "#2f80c9";
inline constexpr const char* FrameSlow = "#c2671f";

/// A run's colour on the pages that compare runs; repeats after ten.
inline const char* Run(std::size_t index) {
    static constexpr std::array<const char*, 10> colours{"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                                         "#ff7f0e", "#17becf", "#8c564b", "#e377c2",
                                                         "#7f7f7f", "#bcbd22"};
    return colours[index % colours.size()];
}

} // namespace HarvestReport::Palette
