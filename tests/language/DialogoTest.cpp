// A conversation record as level data: read from a scene or from a Tiled property holding its
// JSON, written back unchanged, and bad records stop the load with a message naming the field.

#include "data/DataFixture.hpp"
#include "data/TiledText.hpp"
#include "engine/data/SceneWriter.hpp"
#include "language/DialogoManager.hpp"

namespace lumbre::test {
namespace {

// The fixture's helper for reading a conversation back from a loaded scene. It hands out a
// reference into the live DialogoManager, so each test fetches it again after a new load instead
// of keeping the one from the scene before.
class DialogoTest : public DataTest {
protected:
    const Dialogo& DialogoDe(const std::string& objeto) {
        GameObject* o = Object(objeto);
        EXPECT_NE(o, nullptr) << objeto;
        return o->GetComponent<DialogoManager>()->dialogo;
    }
};

// The argument is pasted in as raw JSON without quotes, so a test can pass any kind of value:
// EscenaCon of ["Hola"] yields "dialogo": ["Hola"]. The tail then closes the component, its list,
// the object, its list and the scene, in that order.
std::string EscenaCon(const std::string& dialogo) {
    return R"({"objects": [{"name": "Guia", "components": [{"type": "DialogoManager", "dialogo": )" + dialogo + "}]}]}";
}

TEST_F(DialogoTest, ASceneGivesEveryPartOfTheConversationAndLeftOutPartsStayEmpty) {
    LoadScene(EscenaCon(R"({"nombre": "Saludo", "participantesDelDialogo": ["Don Anselmo", "Cartel"],
        "sentenceList": ["¡Hola!", "¿Saltas?"], "dialogoSiguiente": "Pulsa B"})"));
    const Dialogo& d = DialogoDe("Guia");
    EXPECT_EQ(d.nombre, "Saludo");
    EXPECT_EQ(d.participantesDelDialogo, (std::vector<std::string>{"Don Anselmo", "Cartel"}));
    EXPECT_EQ(d.sentenceList, (std::vector<std::string>{"¡Hola!", "¿Saltas?"}));
    EXPECT_EQ(d.dialogoSiguiente, "Pulsa B");

    // A second scene with only the sentences given, so a value left over from the first
    // conversation would show up in the fields expected to be empty.
    LoadScene(EscenaCon(R"({"sentenceList": ["Solo"]})"), "Corta");
    const Dialogo& corta = DialogoDe("Guia");
    EXPECT_EQ(corta.sentenceList, std::vector<std::string>{"Solo"});
    EXPECT_TRUE(corta.nombre.empty() && corta.participantesDelDialogo.empty() && corta.dialogoSiguiente.empty());
}

TEST_F(DialogoTest, ATiledPropertyHoldsTheConversationAsJson) {
    assets.Write("tilesets/t.tsj", TilesetText());
    assets.Write("tilesets/t.png", PngHeader(64, 16));
    // The conversation is JSON inside a JSON string, so it is decoded twice. The outer quotes
    // belong to the map file, and reading the map turns each \" into a plain quote; the resulting
    // text is then read as the record.
    const std::string valor = R"("{\"participantesDelDialogo\": [\"Cartel\"], \"sentenceList\": [\"Reúne cinco corazones.\"]}")";
    assets.Write("levels/Charla.tmj",
                 MapText(2, 2, ObjectLayerText(1, "Cosas", R"({"id": 2, "name": "Cartel", "point": true,
                     "properties": [{"name": "DialogoManager.dialogo", "type": "string", "value": )" + valor + R"(}],
                     "rotation": 0, "type": "", "visible": true, "x": 8, "y": 8, "width": 0, "height": 0})")));
    Harness& h = Start();
    // When the load fails, the last log line is printed as the reason.
    ASSERT_TRUE(h.LoadScene("Charla")) << h.log().lines().back();
    const Dialogo& d = DialogoDe("Cartel");
    EXPECT_EQ(d.participantesDelDialogo, std::vector<std::string>{"Cartel"});
    EXPECT_EQ(d.sentenceList, std::vector<std::string>{"Reúne cinco corazones."});
}

TEST_F(DialogoTest, AWrittenSceneKeepsTheConversation) {
    LoadScene(EscenaCon(R"({"nombre": "Saludo", "participantesDelDialogo": ["Anselmo"],
        "sentenceList": ["¡Buen viaje!"], "dialogoSiguiente": "Pulsa B"})"));
    // The scene is written from the live objects, not from the text it was read from, and loaded
    // under another name. The checks below therefore pass only if writer and reader agree on every
    // field, accents included.
    assets.Write("scenes/Copia.json", data::WriteScene(engine().Roots()));
    ASSERT_TRUE(harness->LoadScene("Copia")) << harness->log().lines().back();
    const Dialogo& d = DialogoDe("Guia");
    EXPECT_EQ(d.nombre, "Saludo");
    EXPECT_EQ(d.participantesDelDialogo, std::vector<std::string>{"Anselmo"});
    EXPECT_EQ(d.sentenceList, std::vector<std::string>{"¡Buen viaje!"});
    EXPECT_EQ(d.dialogoSiguiente, "Pulsa B");
}

// One bad record: the test's name, the raw JSON pasted into the scene, and a piece of the message
// that the load must give.
struct Malo {
    const char* name;
    const char* dialogo;
    const char* mensaje;
};

// Googletest finds this by its name and prints a failing case with it, instead of dumping the
// bytes of the struct.
void PrintTo(const Malo& m, std::ostream* os) { *os << m.name; }

// DataTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class DialogoMalo : public DataTest, public ::testing::WithParamInterface<Malo> {};

TEST_P(DialogoMalo, StopsTheLoadNamingTheField) {
    assets.Write("scenes/Mala.json", EscenaCon(GetParam().dialogo));
    Harness& h = Start();
    std::string error;
    EXPECT_FALSE(h.engine().LoadSceneNow("Mala", &error));
    // Object, field and reason are searched for separately, so the wording between them may change
    // without breaking the test.
    EXPECT_NE(error.find("object \"Guia\""), std::string::npos) << error;
    EXPECT_NE(error.find("field \"DialogoManager.dialogo\""), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mensaje), std::string::npos) << error;
}

// Each row breaks the record at a different depth: the whole value, a key, one item of a list, and
// the type of a list. Items count from zero, so in ["Hola", 3] the 3 is item 1. The names go to
// googletest as they are and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Registros, DialogoMalo,
    ::testing::Values(Malo{"NotARecord", R"(["Hola"])", "expected a conversation"},
                      Malo{"UnknownKey", R"({"frases": ["Hola"]})", "unknown key \"frases\" in a conversation"},
                      Malo{"SentenceThatIsNoText", R"({"sentenceList": ["Hola", 3]})",
                           "\"sentenceList\": item 1: expected text, got a whole number"},
                      Malo{"SpeakersThatAreNoList", R"({"participantesDelDialogo": "Anselmo"})",
                           "\"participantesDelDialogo\": expected a list"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
