#pragma once
// A canvas that draws nothing and keeps every call, measuring text with the fixed metrics, so that a
// test reads back exactly what a view drew and where.
#include <string>
#include <variant>
#include <vector>

#include "VelloquartApp/Platform/Canvas.h"
#include "VelloquartSim/Display/FixedTextMetrics.h"

namespace velloquart::sim {

class RecordingCanvas final : public Canvas {
public:
    struct FillRect {
        velloquart::Rect rect;
        Color color;
        bool operator==(const FillRect&) const = default;
    };
    struct Fill {
        Path path;
        Color color;
        bool operator==(const Fill&) const = default;
    };
    struct Stroke {
        Path path;
        Color color;
        double lineWidth = 0;
        bool operator==(const Stroke&) const = default;
    };
    // One line at a point (`box` empty) or text wrapped and clipped inside `box`.
    struct Text {
        std::string text;
        Font font;
        Color color;
        Point origin;
        velloquart::Rect box;
        bool operator==(const Text&) const = default;
    };
    using Operation = std::variant<FillRect, Fill, Stroke, Text>;

    Size measure(const std::string& text, const Font& font) const override { return metrics_.measure(text, font); }
    Size wrappedSize(const std::string& text, const Font& font, double width) const override {
        return metrics_.wrappedSize(text, font, width);
    }

    void fillRect(const velloquart::Rect& rect, const Color& color) override {
        operations_.emplace_back(FillRect{rect, color});
    }
    void fill(const Path& path, const Color& color) override { operations_.emplace_back(Fill{path, color}); }
    void stroke(const Path& path, const Color& color, double lineWidth) override {
        operations_.emplace_back(Stroke{path, color, lineWidth});
    }
    void drawText(const std::string& text, const Font& font, const Color& color, Point origin) override {
        operations_.emplace_back(Text{text, font, color, origin, {}});
    }
    void drawText(const std::string& text, const Font& font, const Color& color, const velloquart::Rect& box) override {
        operations_.emplace_back(Text{text, font, color, {box.x, box.y}, box});
    }

    const std::vector<Operation>& operations() const { return operations_; }
    // The operations of one kind, in drawing order.
    template <typename Kind>
    std::vector<Kind> all() const {
        std::vector<Kind> found;
        for (const auto& operation : operations_) {
            if (const auto* match = std::get_if<Kind>(&operation)) found.push_back(*match);
        }
        return found;
    }
    void clear() { operations_.clear(); }

private:
    FixedTextMetrics metrics_;
    std::vector<Operation> operations_;
};

}  // namespace velloquart::sim
