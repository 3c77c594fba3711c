/*
 * Holds the moving and fitting parts of the screens, which work independently of one another: a
 * scrolling text strip, a grid that spreads items over pages, carousel scaling, the camera's field
 * of view, link opening, and the sky and rotation movers. The movers take their angles from the
 * clock and share PingPong and the pair FromEuler and ToEuler, whose axis orders have to match.
 * The grid keeps its pages, their widgets and the flat item list in step through every spawn and
 * removal.
 */
#include "screens/ScreenWidgets.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Render3D.h"
#include "engine/Text.h"
#include "engine/Ui.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro {

namespace {

float Number(const Widget& widget, std::string_view property) {
    return static_cast<float>(AsNumber(widget.Get(property)));
}

UiPort* Ui(Engine& engine) {
    return engine.GetPorts().ui;
}

} // namespace

// A triangle wave between 0 and length: with length 12, t = 15 gives 24 - 15 = 9. A negative t
// counts as 0, and a length of 0 or less returns early because fmod by 0 is not a number.
float PingPong(float t, float length) {
    if (length <= 0)
        return 0;
    float phase = std::fmod(std::max(t, 0.0f), 2 * length);
    return phase <= length ? phase : 2 * length - phase;
}

// Turns about z first, then x, then y. ToEuler takes the matrix apart in this same order, so a
// change here needs one there.
Quat FromEuler(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    Quat x = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat y = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat z = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return y * x * z;
}

// x comes back between -90 and 90 degrees, so other angles may return for the same rotation: (100,
// 0, 0) reads as (80, 180, 180).
Vec3 ToEuler(Quat q) {
    // The inverse of FromEuler's order: x from the forward axis's rise, then y and z.
    glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the value just past 1, where asin would give no number.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = std::atan2(m[2][0], m[2][2]);
    float z = std::atan2(m[0][1], m[1][1]);
    return glm::degrees(Vec3(x, y, z));
}

// The marquee.

void MerqueeUI::OnEnable() {
    // Stopping the earlier routine first keeps two of them from moving the same strip.
    StopRoutine(scrolling);
    scrolling = StartRoutine(Scroll());
}

void MerqueeUI::OnDisable() {
    StopRoutine(scrolling);
}

void MerqueeUI::UpdateText() {
    mainText.SetText(mainText.Text() + "\t");
}

Routine MerqueeUI::Scroll() {
    co_await Wait(0.5);
    float copyWidth = 1.5f * Number(contentParent, "width");
    mainText.Set("minimumWidth", static_cast<double>(copyWidth));
    duplicateText.Set("minimumWidth", static_cast<double>(copyWidth));
    // The width is worked out once and kept when the strip is enabled again. A 1080 by 1920 screen
    // has ratio 0.56 and takes two copies; 1536 by 2048 has 0.75 and takes three. An unknown
    // screen size counts as ratio 0, so two.
    if (marqueeRectWidth == 0) {
        DevicePort* device = GetEngine().GetPorts().device;
        float ratio = device && device->ScreenHeight() > 0
                          ? static_cast<float>(device->ScreenWidth()) / static_cast<float>(device->ScreenHeight())
                          : 0;
        float copies = ratio > 0.7f ? 3.0f : 2.0f;
        marqueeRectWidth = copies * std::max(Number(mainText, "width"), copyWidth) + spacing + leftInset;
    }
    content.Set("width", static_cast<double>(marqueeRectWidth));
    content.Set("x", 0.0);
    co_await Wait(2);
    content.Set("fitChildren", true);
    float x = 0;
    while (true) {
        // A hidden billboard holds still, so an idle home screen is not redrawn.
        if (!content.IsActive()) {
            co_await NextFrame();
            continue;
        }
        // Copied every frame, so a change of the main text reaches the duplicate while it scrolls.
        duplicateText.SetText(mainText.Text());
        if (std::abs(x) > marqueeRectWidth / 2)
            x = 0;
        // Scaled by the frame's time, so the speed does not depend on the frame rate.
        x -= speed * static_cast<float>(Time().Delta());
        content.Set("x", static_cast<double>(x));
        co_await NextFrame();
    }
}

// The paged grid.

namespace Carrom {

// Works out how many items a page holds, then fills the first page. With cellHeight 100 and
// rowSpacing 20 an item takes 110; a height of 500 fits 4 rows, and 3 columns make 12 items a
// page.
void GridScrollListFitter::Start() {
    scrollRectHeight = std::abs(Number(scrollRect, "height"));
    itemHeight = cellHeight + 0.5f * rowSpacing;
    int rows = itemHeight > 0 ? static_cast<int>(std::floor(scrollRectHeight / itemHeight)) : 0;
    totalItemsPossible = std::max(columsCount, 0) * rows;
    // pageWidgets[i] is the widget of pages[i], so the two lists grow and shrink together.
    pageWidgets = {dummyGrid};
    pages = {{}};
    currentGrid = dummyGrid;
    for (int i = 0; i < spawnItemsCount; ++i)
        SpawnItem();
}

bool GridScrollListFitter::PageFull(const std::vector<Widget>& page) const {
    return static_cast<int>(page.size()) >= totalItemsPossible;
}

void GridScrollListFitter::SpawnItem() {
    if (pages.empty()) {
        pageWidgets = {dummyGrid};
        pages = {{}};
        currentGrid = dummyGrid;
    }
    UiPort* ui = Ui(GetEngine());
    // With room for 0 items even an empty page counts as full, so each item then opens a page of
    // its own.
    if (PageFull(pages.back())) {
        UiNode page = ui ? ui->Instantiate(pageTemplate.Node(), gridParent.Node()) : 0;
        pageWidgets.emplace_back(page, "page" + std::to_string(pageWidgets.size()));
        pages.emplace_back();
        UiNode indicator = ui ? ui->Instantiate(indicatorObj.Node(), indicatorParent.Node()) : 0;
        indicators.emplace_back(indicator, "indicator" + std::to_string(indicators.size()));
        currentGrid = pageWidgets.back();
    }
    // Without a ui the node is 0, but the item is still listed, so the counts stay right.
    UiNode node = ui ? ui->Instantiate(itemTemplate.Node(), currentGrid.Node()) : 0;
    Widget item(node, "item" + std::to_string(totalItems.size()));
    pages.back().push_back(item);
    totalItems.push_back(item);
}

// The ui has no way to move an item between pages, so the item is made again under the page it goes to.
Widget GridScrollListFitter::Move(Widget item, std::size_t toPage) {
    UiPort* ui = Ui(GetEngine());
    if (!ui || !item)
        return item;
    // The copy starts from the template and takes over the old item's name and its place in
    // totalItems.
    UiNode copy = ui->Instantiate(itemTemplate.Node(), pageWidgets[toPage].Node());
    ui->Release(item.Node());
    Widget moved(copy, item.Name());
    // item is a copy of its own, so overwriting the listed entry does not change the node compared
    // against.
    for (Widget& listed : totalItems)
        if (listed.Node() == item.Node())
            listed = moved;
    return moved;
}

// The page is the one that holds the item, whatever the page size; a page size of 0 divides nothing.
void GridScrollListFitter::RemoveItem(int index) {
    if (index < 0 || index >= static_cast<int>(totalItems.size()))
        return;
    Widget item = totalItems[static_cast<std::size_t>(index)];
    std::size_t page = 0, place = 0;
    bool found = false;
    for (; page < pages.size() && !found; ++page) {
        // The name is compared as well because without a ui all nodes are 0.
        auto at = std::find_if(pages[page].begin(), pages[page].end(),
                               [&item](const Widget& w) { return w.Node() == item.Node() && w.Name() == item.Name(); });
        if (at != pages[page].end()) {
            place = static_cast<std::size_t>(at - pages[page].begin());
            found = true;
        }
    }
    if (!found)
        return;
    // The loop steps on once more after the find, so an item on page 0 leaves page at 1.
    --page;
    Log::Info("Item {0} from grid {1} is deleted", place, page);
    pages[page].erase(pages[page].begin() + static_cast<std::ptrdiff_t>(place));
    totalItems.erase(totalItems.begin() + index);
    if (UiPort* ui = Ui(GetEngine()); ui && item)
        ui->Release(item.Node());
    // Each later page gives its first item to the page before, so a gap ends up on the last page.
    // With 3 a page, removing B from ABC, DEF, G gives ACD, EFG and an empty page, which is
    // dropped below.
    for (std::size_t a = page; a + 1 < pages.size(); ++a) {
        if (pages[a + 1].empty())
            break;
        Widget first = pages[a + 1].front();
        pages[a + 1].erase(pages[a + 1].begin());
        pages[a].push_back(Move(first, a));
    }
    // The first page stays even when empty, so there is a page for the next item.
    if (pages.size() > 1 && pages.back().empty()) {
        if (UiPort* ui = Ui(GetEngine()); ui && currentGrid)
            ui->Release(currentGrid.Node());
        pageWidgets.pop_back();
        pages.pop_back();
        currentGrid = pageWidgets.back();
    }
}

} // namespace Carrom

// The carousel item.

float ScrollItemSmoothScale::Factor(float distance, float minAlpha) {
    // Falls evenly from 1 at the centre to minAlpha at distance 1 and stays there beyond: minAlpha
    // 0.8 at distance 0.5 gives 0.9.
    float t = std::clamp(std::abs(distance), 0.0f, 1.0f);
    return 1 + (minAlpha - 1) * t;
}

void ScrollItemSmoothScale::Update() {
    UiPort::Rect self = item.Bounds();
    UiPort::Rect centre = referenceTransform.Bounds();
    float distance = static_cast<float>((self.x + self.width / 2) - (centre.x + centre.width / 2));
    // unit is the distance in screen terms at which the smallest size is reached; at 0 or less the
    // item keeps its full size.
    setValue = Factor(unit > 0 ? distance / unit : 0, minAlpha);
    child.Set("scale", static_cast<double>(setValue));
    item.SetOpacity(setValue);
    // With minAlpha 0.8 this holds for items nearer than 0.7 of unit.
    if (setValue > 0.86f)
        item.Set("z", 1.0);
    else
        item.Set("z", 0.0);
}

// The camera.

float CameraFitToScreen::FieldOfView(float width, float height, float sizeMin, float sizeMax, float ratioMin) {
    // A screen at or below ratioMin gets sizeMax, and a wider one less, down to sizeMin. With
    // ratioMin 0.5 and sizeMax 60, a ratio of 0.6 gives 60 - 5.4 = 54.6, if sizeMin allows it.
    float ratio = height > 0 ? width / height : ratioMin;
    return std::clamp(sizeMax + (ratioMin - ratio) * 54, sizeMin, sizeMax);
}

void CameraFitToScreen::Wake() {
    if (!cam)
        cam = GetObject().GetComponent<Camera3D>();
}

// The screen is measured once here, so a later change of its size does not alter the view.
void CameraFitToScreen::Start() {
    DevicePort* device = GetEngine().GetPorts().device;
    if (!cam || !device)
        return;
    cam->fieldOfView = FieldOfView(static_cast<float>(device->ScreenWidth()),
                                   static_cast<float>(device->ScreenHeight()), camSizeMin, camSizeMax, screenRatioMin);
}

// Links.

bool OpenHyperlinks::IsWebLink(const std::string& link) {
    std::string lower = ToLower(Trim(link));
    auto rest = [&lower](std::string_view scheme) { return lower.size() > scheme.size() && StartsWith(lower, scheme); };
    return rest("http://") || rest("https://");
}

// Returns false for a refused link and when there is no engine or device to open it.
bool OpenHyperlinks::Open(const std::string& link) {
    if (!IsWebLink(link)) {
        Log::Warning("A link that is not a web address was not opened");
        return false;
    }
    DevicePort* device = Engine::Exists() ? Engine::Get().GetPorts().device : nullptr;
    return device && device->OpenUrl(Trim(link));
}

void OpenHyperlinks::OnEnable() {
    // The handler captures a copy of the label and not this component.
    Label target = label;
    clicks = label.Connect("linkClicked", [target] { Open(AsText(target.Get("activatedLink"))); });
}

void OpenHyperlinks::OnDisable() {
    clicks = {};
}

// The movers.

void DynamicSky::Update() {
    float t = static_cast<float>(Time().Now());
    if (sky2d) {
        shaderValues["_SkyShaderUvZ"] = t * 0.01f * skyUvRotateSpeed;
    } else {
        // The speed is in degrees per second here. The point (1, 1) is turned about the origin and
        // then stretched by skyUvRotateDistance.
        float turn = glm::radians(t * skyUvRotateSpeed);
        Vec2 point(std::cos(turn) - std::sin(turn), std::sin(turn) + std::cos(turn));
        skyVector = point * skyUvRotateDistance;
        shaderValues["_SkyShaderUvX"] = skyVector.x;
        shaderValues["_SkyShaderUvZ"] = skyVector.y;
    }
    if (Object* followed = player.Get()) {
        Vec3 at = followed->Position();
        Vec3 own = GetObject().Position();
        // Follows the player across x and z and keeps its own height.
        GetObject().SetPosition({at.x, own.y, at.z});
    }
}

void Rotation::Wake() {
    rotationStart = ToEuler(GetObject().LocalRotation());
}

// x and z swing about the starting angles while y keeps growing. With rotLengthX 10 and rotSpeedX
// 2, x is 10 above its start at t = 0, 10 below at t = 10 and back at t = 20.
Vec3 Rotation::AnglesAt(float t) const {
    return {rotationStart.x + (rotLengthX / 2 - PingPong(t, rotLengthX)) * rotSpeedX, rotationStart.y + t * rotSpeedY,
            rotationStart.z + (rotLengthZ / 2 - PingPong(t, rotLengthZ)) * rotSpeedZ};
}

void Rotation::LateUpdate() {
    GetObject().SetLocalRotation(FromEuler(AnglesAt(static_cast<float>(Time().Now()))));
}

void Rotate::Start() {
    angle = ToEuler(GetObject().LocalRotation());
}

void Rotate::Update() {
    // The angle is summed in the field and not read back, so a rotation set elsewhere is
    // overwritten at the next update.
    angle.y += DEGREES_PER_SECOND * static_cast<float>(Time().Delta());
    GetObject().SetLocalRotation(FromEuler(angle));
}

// Swings from -11.4 degrees at t = 0 to 11.4 at t = 12, and back by 24.
float For2DRot::AngleXAt(float t) {
    return (6 - PingPong(t, 12)) * -1.9f;
}

void For2DRot::Update() {
    // y is read afresh each frame, so a turn about y made elsewhere is kept, while z is held at 0.
    float y = ToEuler(GetObject().LocalRotation()).y;
    GetObject().SetLocalRotation(FromEuler({AngleXAt(static_cast<float>(Time().Now())), y, 0}));
}

} // namespace Vantoro
