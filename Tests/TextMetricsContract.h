// What every TextMetrics must do, whichever text system measures: heavier weights and longer text
// measure wider, the monospaced design gives every letter the same advance, empty text is one empty
// line, and wrapping keeps to the width, breaking a word that is wider than it. A test file
// instantiates the suite for its implementation:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Pango, TextMetricsContract, PangoTextMetrics);
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "VelloquartApp/Platform/TextMetrics.h"

namespace velloquart::text_metrics_contract {

inline constexpr Font kRegular{13, FontWeight::regular, false};
inline constexpr Font kSemibold{13, FontWeight::semibold, false};
inline constexpr Font kBold{13, FontWeight::bold, false};
inline constexpr Font kMono{13, FontWeight::regular, true};

inline const std::string kSentence =
    "Press the keys shown on the badges to reach any command of the ribbon without the mouse";

// Text systems round their line boxes differently; half a point is well below any real fault.
inline constexpr double kSlack = 0.5;

}  // namespace velloquart::text_metrics_contract

namespace velloquart {

template <typename Metrics>
class TextMetricsContract : public ::testing::Test {
protected:
    Metrics implementation;
};

TYPED_TEST_SUITE_P(TextMetricsContract);

TYPED_TEST_P(TextMetricsContract, WiderTextHeavierWeightsAndTheMonospacedDesign) {
    using namespace text_metrics_contract;
    const TextMetrics& metrics = this->implementation;
    const std::string label = "Conditional Formatting";
    EXPECT_GT(metrics.measure(label, kRegular).width, metrics.measure("Conditional", kRegular).width);
    EXPECT_GT(metrics.measure(label, kSemibold).width, metrics.measure(label, kRegular).width);
    EXPECT_GT(metrics.measure(label, kBold).width, metrics.measure(label, kSemibold).width);
    // Only the monospaced design gives narrow and wide letters the same advance.
    EXPECT_NEAR(metrics.measure("iiii", kMono).width, metrics.measure("WWWW", kMono).width, 0.01);
    EXPECT_LT(metrics.measure("iiii", kRegular).width + 5, metrics.measure("WWWW", kRegular).width);
}

TYPED_TEST_P(TextMetricsContract, EmptyTextIsOneEmptyLine) {
    using namespace text_metrics_contract;
    const TextMetrics& metrics = this->implementation;
    const Size empty = metrics.measure("", kRegular);
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.height, 10);
    EXPECT_NEAR(empty.height, metrics.measure("Hg", kRegular).height, 0.01);
    EXPECT_NEAR(metrics.wrappedSize("", kRegular, 100).height, empty.height, 0.01);
}

TYPED_TEST_P(TextMetricsContract, WrappingKeepsToTheWidthAndBreaksAWordThatIsWider) {
    using namespace text_metrics_contract;
    const TextMetrics& metrics = this->implementation;
    const double line = metrics.measure("", kRegular).height;
    const Size sentence = metrics.wrappedSize(kSentence, kRegular, 100);
    EXPECT_LE(sentence.width, 100);
    EXPECT_GT(sentence.width, 50);
    EXPECT_GE(sentence.height, 5 * line - kSlack);

    const Size word = metrics.wrappedSize("Supercalifragilisticexpialidocious", kBold, 100);
    EXPECT_LE(word.width, 100);
    EXPECT_GE(word.height, 2 * line - kSlack);

    // Text that fits takes one line, as wide as measured.
    const Size shortText = metrics.wrappedSize("Short", kRegular, 100);
    EXPECT_NEAR(shortText.width, metrics.measure("Short", kRegular).width, kSlack);
    EXPECT_NEAR(shortText.height, line, kSlack);
}

REGISTER_TYPED_TEST_SUITE_P(TextMetricsContract, WiderTextHeavierWeightsAndTheMonospacedDesign, EmptyTextIsOneEmptyLine,
                            WrappingKeepsToTheWidthAndBreaksAWordThatIsWider);

}  // namespace velloquart
