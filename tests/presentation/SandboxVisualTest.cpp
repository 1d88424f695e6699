/*
 * Checks the sandbox scene in three ways: as data, as a picture and in use. The first test turns
 * the scene file and the code-built scene into lists of text lines and compares them, so a
 * mismatch shows up as a readable field. The others build the scene with plain generated colours,
 * then read pixels from the drawn frame or click the button and count particles.
 */
#include <sstream>

#include "engine/AnimationData.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/presentation/UiInput.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "presentation/RenderFixture.hpp"
#include "presentation/SandboxVisualScene.hpp"

namespace lumbre {
namespace {

// Writes a value as text, calling itself for the items of lists and maps. std::visit needs an
// overload for each kind of value that `v.v` can hold, so a new kind needs one here too.
void Print(std::ostream& out, const Value& v) {
    struct Printer {
        std::ostream& out;
        void operator()(std::monostate) const { out << "null"; }
        void operator()(bool b) const { out << (b ? "true" : "false"); }
        void operator()(std::int64_t i) const { out << i; }
        // The stream's default precision applies, six significant digits, so smaller differences
        // between two numbers do not show in the comparison.
        void operator()(double d) const { out << d; }
        void operator()(const std::string& s) const { out << '"' << s << '"'; }
        void operator()(const ObjectRefValue& r) const { out << "ref:" << r.key; }
        void operator()(const ValueList& list) const {
            out << '[';
            // The comma operator joins the item and its space into one statement, so both belong
            // to the loop.
            for (const Value& item : list) Print(out, item), out << ' ';
            out << ']';
        }
        void operator()(const ValueMap& map) const {
            out << '{';
            for (const auto& [k, item] : map) out << k << '=', Print(out, item), out << ' ';
            out << '}';
        }
    };
    std::visit(Printer{out}, v.v);
}

// Builds the path from the root down, such as "Interfaz/BotonOtraVez/Texto", so a line also shows
// under which parent an object hangs.
std::string PathOf(const GameObject& o) { return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name(); }

// Every object with its transform and every registered field of its components, one line each.
std::vector<std::string> Describe(engine::Engine& e) {
    // The lines follow the engine's own object and component order, so two scenes with the same
    // objects in a different order do not match.
    std::vector<std::string> lines;
    for (GameObject* o : e.AllObjects()) {
        std::ostringstream head;
        const Vec3 p = o->localPosition(), s = o->localScale();
        head << PathOf(*o) << " at " << p.x << "," << p.y << "," << p.z << " scale " << s.x << "," << s.y;
        lines.push_back(head.str());
        for (const auto& c : o->components()) {
            // Without class information there are no fields to list; the line still records that
            // the component is there.
            if (!c->classInfo()) {
                lines.push_back("  an unregistered component");
                continue;
            }
            for (const FieldInfo& f : c->classInfo()->fields) {
                std::ostringstream line;
                line << "  " << c->classInfo()->name << "." << f.name << " = ";
                Print(line, f.write(*c));
                lines.push_back(line.str());
            }
        }
    }
    return lines;
}

TEST(SandboxVisualTest, TheSceneFileAndTheCodeBuildTheSameScene) {
    test::Harness fromFile;
    ASSERT_TRUE(fromFile.LoadScene("SandboxVisual"));

    test::Harness fromCode;
    data::AssetCatalog catalog(LUMBRE_SOURCE_ASSETS, fromCode.engine().registry());
    std::string error;
    // Both functions report into the same `error`, which is checked once after the build. They
    // hold references to it and to the catalog, so both must outlive the call.
    test::SandboxArt art{[&](const std::string& n) { return catalog.Sprite(n, error); },
                         [&](const std::string& p) { return catalog.Animation(p, error); }};
    test::BuildSandboxVisual(fromCode.engine(), art);
    EXPECT_EQ(error, "");
    const auto code = Describe(fromCode.engine());
    // Guards against a comparison that succeeds because both lists are empty or nearly so.
    EXPECT_GT(code.size(), 100u);
    EXPECT_EQ(code, Describe(fromFile.engine()));
}

// Generated art: one plain colour per sheet, the backgrounds left out.
class SandboxRenderTest : public test::RenderFixture {
protected:
    SandboxRenderTest() {
        const std::pair<const char*, test::Rgba> sheets[] = {{"sprites/platforms", {128, 128, 128}},
                                                            {"sprites/heroine_lumi", test::kRed},
                                                            {"sprites/items", {255, 255, 0}},
                                                            {"sprites/ui", test::kGreen}};
        for (const auto& [sheet, colour] : sheets) {
            // A plain copy for the lambda to capture, as structured bindings cannot be captured
            // before C++20.
            const test::Rgba c = colour;
            // substr(8) drops "sprites/", so the picture is named "platforms" while the map keeps
            // the full sheet name as its key.
            frames_[sheet] = test::WholeFrame(Picture(std::string(sheet).substr(8), 16, 16, [c](int, int) { return c; }), 16, 16);
        }
        art.sprite = [this](const std::string& name) {
            // Everything from '#' on is ignored: "sprites/ui#button_wide_normal" finds
            // "sprites/ui". A sheet that is not in the map, such as a background's, gives an empty
            // sprite.
            auto it = frames_.find(name.substr(0, name.find('#')));
            return it == frames_.end() ? SpriteRef{} : it->second;
        };
        art.animation = [this](const std::string& path) {
            auto d = std::make_shared<AnimationData>();
            d->path = path;
            AnimState still;
            still.name = "idle";
            // One state with a single frame, so the animators keep showing the same plain colour
            // whatever the time. It goes through `art.sprite`, which must therefore be set by the
            // time this runs.
            still.frames = {path == "anim/coin.json" ? art.sprite("sprites/items#c") : art.sprite("sprites/heroine_lumi#i")};
            d->states = {still};
            return AnimationRef(d);
        };
        camera->gameObject().SetActive(false);  // the scene brings its own
        test::BuildSandboxVisual(h.engine(), art);
    }
    test::SandboxArt art;

private:
    std::map<std::string, SpriteRef> frames_;
};

TEST_F(SandboxRenderTest, ShowsSpritesTextAButtonAndTheBurst) {
    // One second in, the sparks have spread but are well within their 2.5 seconds of life.
    h.RunSeconds(1.0);
    Shot();
    EXPECT_TRUE(test::Near(Pixel(384, 552), test::kRed));  // the heroine, two units wide at (-4, -3)
    const test::Rgba copy = Pixel(544, 552);                 // her copy, tinted blue-white: red stays
    // The tint keeps 159/255 of the red and alpha 0.8 lets a little background through, so the
    // limits are loose instead of an exact colour.
    EXPECT_GT(copy.r, 100);
    EXPECT_LT(copy.g, 90);
    EXPECT_TRUE(test::Near(Pixel(540, 600), test::kGreen));  // the button's image
    EXPECT_GT(Bright(140, 40, 1140, 120, &test::Rgba::r, 200), 2000);  // the title
    // The sparks start at (5, -0.5), logical (960, 392), inside the area searched. The colour test
    // accepts the yellow to orange part of their fade.
    int sparks = 0;
    for (int y = 100; y < 650; ++y)
        for (int x = 700; x < 1280; ++x) {
            const test::Rgba p = Pixel(x, y);
            sparks += p.r > 200 && p.g > 100 && p.b < 150;
        }
    EXPECT_GT(sparks, 200);
}

TEST_F(SandboxRenderTest, TheButtonReplaysTheBurst) {
    h.RunFrames(2);
    auto* burst = h.engine().Find("Chispas")->GetComponent<ParticleEmitter>();
    // Counted after the opening burst, so that the click has to add 90 to whatever is alive. No
    // frames are run between click and count, so the replay must emit at once.
    const int before = burst->particleCount();
    const auto centre = engine::ButtonCentre(h.engine(), "BotonOtraVez");
    ASSERT_TRUE(centre);
    EXPECT_TRUE(engine::ClickAt(h.engine(), *centre));
    EXPECT_EQ(burst->particleCount(), before + 90);
}

}  // namespace
}  // namespace lumbre
