// One full overlay update as a key press causes it: the controller's show with Excel's root choices
// (badges along the tab row and the row below it, four choices listed in the HUD), the main queue
// pumped, and the HUD panel's view drawn with cairo onto a screen-sized transparent surface that is
// cleared first, as a redraw of the panel would be. Against it, the clearing alone. The goal is
// that the update fits one frame at 120 Hz (8.3 ms).
#include "VelloquartApp/Overlay/OverlayController.h"
#include "VelloquartCanvas/PangoTextMetrics.h"
#include "VelloquartCanvas/PngImage.h"
#include "VelloquartSim/System/SimDesktop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace velloquart;

constexpr int kScreenWidth = 1512;
constexpr int kScreenHeight = 982;

std::vector<Overlay::Item> excelRootItems() {
    std::vector<Overlay::Item> items = {
        {"H", "Home", AXRect{12, 69, 44, 22}, true},
        {"N", "Insert", AXRect{60, 69, 58, 22}, true},
        {"JI", "Draw", AXRect{122, 69, 44, 22}, true},
        {"P", "Page Layout", AXRect{170, 69, 90, 22}, true},
        {"M", "Formulas", AXRect{264, 69, 72, 22}, true},
        {"A", "Data", AXRect{340, 69, 44, 22}, true},
        {"R", "Review", AXRect{388, 69, 58, 22}, true},
        {"W", "View", AXRect{450, 69, 44, 22}, true},
        {"L", "Developer", AXRect{498, 69, 80, 22}, true},
        {"JT", "Table Design", AXRect{582, 69, 96, 22}, true},
        {"JV", "PivotTable Design", AXRect{682, 69, 130, 22}, true},
        {"JC", "Chart Design", AXRect{816, 69, 96, 22}, true},
        {"V", "Paste", AXRect{16, 100, 36, 64}, true},
        {"X", "Cut", AXRect{64, 100, 22, 20}, false},
        {"C", "Copy", AXRect{64, 122, 22, 20}, true},
        {"FP", "Format Painter", AXRect{64, 144, 22, 20}, false},
        {"FF", "Font", AXRect{104, 110, 124, 22}, false},
        {"FS", "Font Size", AXRect{104, 134, 40, 22}, false},
        {"1", "Bold", AXRect{240, 110, 22, 20}, false},
        {"2", "Italic", AXRect{240, 134, 22, 20}, false},
        {"F", "File", std::nullopt, true},
        {"Q", "Tell Me", std::nullopt, false},
        {"Y1", "Save", std::nullopt, false},
        {"Y2", "Undo", std::nullopt, false},
    };
    return items;
}

void clearSurface(cairo_t* cairo) {
    cairo_save(cairo);
    cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void BM_OverlayUpdate(benchmark::State& state) {
    const PangoTextMetrics metrics;
    sim::SimDesktop desk;
    desk.setTextMetrics(metrics);
    OverlayController overlay(desk.appPlatform(), desk.clock());
    PngImage image(kScreenWidth, kScreenHeight);
    const auto items = excelRootItems();
    std::shared_ptr<View> view;
    for (auto _ : state) {
        overlay.show({}, "Excel", items, std::nullopt, true);
        desk.mainQueue().pump();
        if (!view) {
            const auto panels = desk.panels().panels();
            if (panels.empty() || !panels.front()->contentView()) {
                state.SkipWithError("the controller made no HUD panel");
                break;
            }
            view = panels.front()->contentView();
        }
        clearSurface(image.cairo());
        view->draw(image.canvas(), view->bounds());
        cairo_surface_flush(cairo_get_target(image.cairo()));
        benchmark::ClobberMemory();
    }
    // The HUD box should have landed on the surface: a painted pixel just inside its lower-left corner.
    if (view && image.pixel(kScreenWidth / 2 - 120, kScreenHeight - 95).alpha == 0) {
        state.SkipWithError("nothing was drawn where the HUD belongs");
    }
}

void BM_ClearSurfaceOnly(benchmark::State& state) {
    PngImage image(kScreenWidth, kScreenHeight);
    for (auto _ : state) {
        // NOTE: cairo skips clearing a surface it knows to be clear; one painted pixel makes it a
        // real clear, as after the HUD was drawn.
        cairo_rectangle(image.cairo(), 0, 0, 1, 1);
        cairo_fill(image.cairo());
        clearSurface(image.cairo());
        cairo_surface_flush(cairo_get_target(image.cairo()));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_OverlayUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearSurfaceOnly)->Unit(benchmark::kMillisecond);

}  // namespace
