#include "engine/data/DataCheck.hpp"

#include <ostream>
#include <set>

#include "engine/Engine.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/DataSceneSource.hpp"
#include "engine/data/SceneBuilder.hpp"

namespace lumbre::data {

namespace {

std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

class Checker {
public:
    Checker(const std::filesystem::path& assetsDir, const Registry& registry)
        : catalog_(assetsDir, registry), standIns_(engine::Services{}, engine::EngineOptions{}) {}

    void SceneOrder() {
        ++files_;
        Try([&] {
            std::set<std::string> seen;
            for (const std::string& name : ReadSceneOrder(catalog_.files())) {
                if (!seen.insert(name).second)
                    problems_.push_back(DataMessage(FilePlace("scenes/order.json"), "scenes",
                                                    "\"" + name + "\" is listed twice"));
                if (SceneFile(catalog_.files(), name).empty())
                    problems_.push_back(DataMessage(FilePlace("scenes/order.json"), "scenes",
                                                    "no file for scene \"" + name + "\" (scenes/" + name +
                                                        ".json or levels/" + name + ".tmj)"));
            }
        });
    }

    void Scenes(const std::string& folder, const std::string& extension) {
        for (const std::string& path : catalog_.files().List(folder, extension)) {
            if (path == "scenes/order.json") continue;
            ++files_;
            const std::string name = std::filesystem::path(path).stem().string();
            if (folder == "levels" && catalog_.files().Exists("scenes/" + name + ".json"))
                problems_.push_back(DataMessage(FilePlace(path), {}, "scenes/" + name + ".json has the same scene name"));
            Try([&] {
                const SceneDesc scene = catalog_.LoadScene(path);
                std::vector<const ObjectDesc*> roots;
                for (const ObjectDesc& o : scene.objects) roots.push_back(&o);
                Add(SceneBuilder(catalog_).Check(standIns_, roots));
            });
        }
    }

    void Templates() {
        for (const std::string& path : catalog_.files().List("prefabs", ".json")) {
            ++files_;
            Try([&] { Add(SceneBuilder(catalog_).Check(standIns_, {catalog_.LoadTemplate(path).get()})); });
        }
    }

    void SpriteSheets() {
        for (const std::string& path : catalog_.files().List("sprites", ".json")) {
            ++files_;
            Try([&] { catalog_.LoadSheet(WithoutExtension(path)); });
        }
    }

    void Animations() {
        for (const std::string& path : catalog_.files().List("anim", ".json")) {
            ++files_;
            Try([&] { catalog_.LoadAnimation(path); });
        }
    }

    void Sounds(const SoundCheck& checkSound) {
        for (const auto& [folder, extension] : {std::pair{"sounds", ".wav"}, std::pair{"music", ".ogg"}})
            for (const std::string& path : catalog_.files().List(folder, extension)) {
                ++files_;
                if (const std::string problem = checkSound(catalog_.files().root() / path); !problem.empty())
                    problems_.push_back(DataMessage(FilePlace(path), {}, problem));
            }
    }

    int Report(std::ostream& out) const {
        for (const std::string& p : problems_) out << p << '\n';
        if (problems_.empty())
            out << "data OK: " << files_ << " files checked\n";
        else
            out << problems_.size() << (problems_.size() == 1 ? " problem" : " problems") << " in " << files_
                << " files checked\n";
        return problems_.empty() ? 0 : 1;
    }

private:
    template <class F>
    void Try(F check) {
        try {
            check();
        } catch (const DataError& e) {
            problems_.push_back(e.what());
        }
    }
    void Add(const std::vector<std::string>& found) { problems_.insert(problems_.end(), found.begin(), found.end()); }

    AssetCatalog catalog_;
    engine::Engine standIns_;  // hosts the stand-in objects of the checks; never runs
    std::vector<std::string> problems_;
    int files_ = 0;
};

}  // namespace

int CheckData(const std::filesystem::path& assetsDir, const Registry& registry, std::ostream& out,
              const SoundCheck& checkSound) {
    Checker checker(assetsDir, registry);
    checker.SceneOrder();
    checker.Scenes("scenes", ".json");
    checker.Scenes("levels", ".tmj");
    checker.Templates();
    checker.SpriteSheets();
    checker.Animations();
    checker.Sounds(checkSound);
    return checker.Report(out);
}

}  // namespace lumbre::data
