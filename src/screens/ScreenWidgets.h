#pragma once
// Small components the scenes put on screen objects: the billboard's marquee, a paged grid list, a carousel item
// that grows as it nears the centre, a camera that fits its view to the screen's shape, links in a server's text, a
// pointer filter, and four decorative movers. Nothing calls them; they run when their object starts, is enabled or
// disabled, every frame, or on a click. The defaults are what a new component starts with; the scene sets the rest.
//
// Widgets are measured in window pixels. Where a mover's rule speaks of distance it is in units of `unit` pixels.

#include "engine/Object.h"
#include "engine/Widgets.h"

#include <map>
#include <string>
#include <vector>

namespace Vantoro {

class Camera3D;

// Two copies of one text side by side move left; when the first has gone by half the row's width the row starts
// again, so the loop shows no seam.
class MerqueeUI : public Component {
public:
    // The row that moves, the area it moves in (the row's parent) and the two copies.
    Widget content;
    Widget contentParent;
    Label mainText;
    Label duplicateText;
    // Pixels per second.
    float speed = 60;
    // The row's gap between the copies and its inset on the left.
    float spacing = 0;
    float leftInset = 0;
    // The row's width, measured once: 0 until then.
    float marqueeRectWidth = 0;

    void OnEnable() override;
    void OnDisable() override;
    // A blank after the text, so the copies don't touch.
    void UpdateText();

private:
    Routine Scroll();
    RoutineHandle scrolling;
};

namespace Carrom {

// Items in pages of a grid: a page holds as many rows as fit the visible height, and a new page (with its page
// indicator) opens when the last is full. Removing an item pulls the later items forward one place, page by page.
class GridScrollListFitter : public Component {
public:
    Widget scrollRect;
    // The first page; the pages that follow are copies of pageTemplate under the same parent.
    Widget dummyGrid;
    Widget gridParent;
    // The page that receives new items: the last one.
    Widget currentGrid;
    Widget pageTemplate;
    Widget itemTemplate;
    Widget indicatorObj;
    Widget indicatorParent;
    int columsCount = 3;
    int spawnItemsCount = 30;
    // Pixels: a grid cell and the gap between rows, as the first page's grid lays them out.
    float cellHeight = 100;
    float rowSpacing = 0;

    float scrollRectHeight = 0;
    float itemHeight = 0;
    // Items a page holds; 0 when not one row fits, and then every item has a page of its own.
    int totalItemsPossible = 0;
    std::vector<Widget> totalItems;

    void Start() override;
    void SpawnItem();
    // The item at that place of the list; a place outside it changes nothing.
    void RemoveItem(int index);

    // The pages, first to last, each with its items in order.
    const std::vector<std::vector<Widget>>& Pages() const { return pages; }

private:
    bool PageFull(const std::vector<Widget>& page) const;
    Widget Move(Widget item, std::size_t toPage);

    std::vector<Widget> pageWidgets;
    std::vector<std::vector<Widget>> pages;
    std::vector<Widget> indicators;
};

} // namespace Carrom

// A carousel item: full size and opacity at the centre, down to minAlpha a unit away and beyond, and drawn on top
// while it is nearly centred.
class ScrollItemSmoothScale : public Component {
public:
    Widget item;
    // The item's first child, which is scaled.
    Widget child;
    Widget referenceTransform;
    float minAlpha = 0.6f;
    // Pixels in a unit of distance.
    float unit = 300;
    float setValue = 1;

    // The factor at a distance from the centre, in units.
    static float Factor(float distance, float minAlpha);

    void Update() override;
};

// The view of a perspective camera: 45 degrees on screens of 6:13 or narrower, less for wider ones.
class CameraFitToScreen : public Component {
public:
    Camera3D* cam = nullptr;
    float camSizeMax = 45;
    float camSizeMin = 38.5f;
    float screenRatioMin = 0.46153846f;

    static float FieldOfView(float width, float height, float camSizeMin, float camSizeMax, float screenRatioMin);

    void Wake() override;
    void Start() override;
};

// Links in a label's text: a click on one opens it in the browser when it is an http or https address; any other
// scheme (a file, a script, an app's own) is refused, and nothing goes through a shell.
class OpenHyperlinks : public Component {
public:
    // The label, whose ui reports the link clicked in its activatedLink property with the linkClicked signal.
    Label label;

    static bool IsWebLink(const std::string& link);
    // Opens the link when it is one; false when refused.
    static bool Open(const std::string& link);

    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription clicks;
};

// A pointer hit on the object counts only while the object is active in the scene.
class IgnoreUiRaycastWhenInactive : public Component {
public:
    bool IsRaycastLocationValid() const { return GetObject().ActiveInHierarchy(); }
};

// The shader values of a drifting sky, and an object that follows the player on the ground plane.
class DynamicSky : public Component {
public:
    // The values the sky's shaders read, by name.
    static inline std::map<std::string, float> shaderValues;

    float skyUvRotateSpeed = 1;
    float skyUvRotateDistance = 1;
    Weak<Object> player;
    bool sky2d = false;
    Vec2 skyVector{0};

    void Update() override;
};

// A slow sway about x and z and a steady turn about y, from the object's starting angles.
class Rotation : public Component {
public:
    float rotSpeedX = 0.5f;
    float rotLengthX = 40;
    float rotSpeedY = 2.5f;
    float rotSpeedZ = -0.4f;
    float rotLengthZ = 80;
    Vec3 rotationStart{0};

    // The Euler angles, degrees, at t seconds.
    Vec3 AnglesAt(float t) const;

    void Wake() override;
    void LateUpdate() override;
};

// A steady turn about y of 100 degrees a second.
class Rotate : public Component {
public:
    static constexpr float DEGREES_PER_SECOND = 100;
    Vec3 angle{0};

    void Start() override;
    void Update() override;
};

// A rocking about x, keeping the y angle.
class For2DRot : public Component {
public:
    static float AngleXAt(float t);
    void Update() override;
};

// 0 up to length and back down, repeating.
float PingPong(float t, float length);
// The rotation of Euler angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

} // namespace Vantoro
