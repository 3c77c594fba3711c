/*
 * Runs small screen components against the in-memory widget tree and checks what they write to
 * labels and fields. The tests create a node, put a component on a scene object and step frames;
 * two of the components find their label by the name they share with their object.
 */
#include "core/FPSDisplay.h"
#include "core/FakeUi.h"
#include "core/InputFieldsCleaner.h"
#include "core/StringAbb.h"

#include <gtest/gtest.h>

namespace Vantoro {
namespace {

TEST(StringAbbText, AbbreviatesAmountsOnly) {
    // Only whole, non-negative numbers that fit 64 bits are changed. Text such as "25K" passes
    // through, which matters because the component reads back the label it has itself shortened.
    const std::pair<const char*, const char*> TEXTS[] = {
        {"25000", "25K"},
        {"999", "999"},
        {"-7000", "-7000"},
        {"25K", "25K"},
        {"12 coins", "12 coins"},
        {"", ""},
        {"9223372036854775807", "9223372T"},
        {"99999999999999999999", "99999999999999999999"},
    };
    for (auto [text, shown] : TEXTS)
        EXPECT_EQ(StringAbb::Abbreviate(text), shown) << text;
}

class ScreenComponentsTest : public Testing::WidgetTest {};

TEST_F(ScreenComponentsTest, StringAbbKeepsItsLabelAbbreviatedWhileItsScreenIsShown) {
    UiNode node = ui.Add("playerCoins");
    ui.Set(node, "text", std::string("1500000"));
    auto& object = scene().CreateObject("playerCoins");
    auto& abbreviation = object.AddComponent<StringAbb>();
    Step();
    EXPECT_EQ(ui.Text(node), "1.5M") << "the label named after its object, abbreviated at start";

    ui.Set(node, "text", std::string("25000"));
    // The widget tree raises no signals, so the component can notice the new text only by looking
    // again as time passes.
    StepFor(0.25);
    EXPECT_EQ(ui.Text(node), "25K");
    EXPECT_EQ(abbreviation.prevString, "25K");

    // A frame passes while the object is off, so the component has to take up its work again and
    // not merely carry on.
    object.SetActive(false);
    Step();
    object.SetActive(true);
    ui.Set(node, "text", std::string("4000"));
    StepFor(0.25);
    EXPECT_EQ(ui.Text(node), "4K") << "a screen shown again still abbreviates";
}

TEST_F(ScreenComponentsTest, InputFieldsCleanerEmptiesItsFieldsEachTimeItsScreenOpens) {
    UiNode email = ui.Add("emailField"), password = ui.Add("passwordField");
    auto& object = scene().CreateObject("loginScreen");
    // Switched off before the component is added, so that the first activation in the loop counts
    // as an opening.
    object.SetActive(false);
    auto& cleaner = object.AddComponent<InputFieldsCleaner>();
    cleaner.inputFields = {InputField(email, "emailField"), InputField(password, "passwordField")};

    for (int opening = 0; opening < 2; ++opening) {
        ui.Set(email, "text", std::string("a@b.c"));
        ui.Set(password, "text", std::string("secret"));
        object.SetActive(true);
        // No frame is stepped before this check: the fields are emptied within the activation
        // itself. The second round shows that this happens on each opening and not just the first.
        EXPECT_EQ(ui.Text(email), "");
        EXPECT_EQ(ui.Text(password), "");
        object.SetActive(false);
    }
}

TEST_F(ScreenComponentsTest, FPSDisplayFallsBackToItsOwnLabel) {
    UiNode own = ui.Add("fps");
    auto& display = scene().CreateObject("fps").AddComponent<FPSDisplay>();
    Step();
    // No label was assigned, so after one frame the component has taken the node named like its
    // object.
    EXPECT_EQ(display.fpsText.Node(), own);
}

} // namespace
} // namespace Vantoro
