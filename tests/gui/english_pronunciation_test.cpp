// Double-clicking an English name says it: the dictionary page comes from a
// loopback server the test starts, the sound goes to a recording stand-in,
// so no test needs the network or a sound card.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "app/ui/main_window.h"
#include "generation/ui/generation_controls.h"
#include "gui/support/window_fixture.h"
#include "net/ui/page_fetch_job.h"
#include "reading/pronunciation.h"
#include "reading/ui/english_pronouncer.h"
#include "reading/ui/speech_output.h"
#include "support/loopback_http_server.h"
#include "text/gbk.h"

using qinghe::test::LoopbackHttpServer;
using qinghe::test::ReceivedRequest;
using qinghe::test::ServerReply;
using qinghe::test::WindowFixture;

namespace {

class RecordingOutput : public qinghe::ui::SpeechOutput {
  public:
    bool has_device = true;
    QStringList played;  // "address|name"
    QStringList spoken;

    bool HasAudioDevice() const override { return has_device; }
    void PlayRecording(const QUrl& recording, const QString& name) override {
        played << recording.toString() + QLatin1Char('|') + name;
    }
    void SpeakOffline(const QString& name) override { spoken << name; }
};

std::string DictionarySettings(int port) {
    return "[设置]\n发音词典=127.0.0.1:" + std::to_string(port) + "\n";
}

// A dictionary whose page links a recording for every name but "Quiet".
ServerReply Dictionary(const ReceivedRequest& request, int port) {
    if (request.target.find("Quiet") != std::string::npos)
        return ServerReply::Ok("<html>no such word</html>");
    const std::string word = request.target.substr(request.target.find('=') + 1);
    return ServerReply::Ok("<html><a href=\"#\" url=\"http://127.0.0.1:" + std::to_string(port) +
                           "/audio/" + word + ".mp3\">play</a></html>");
}

}  // namespace

class EnglishPronunciationTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ADoubleClickPlaysTheRecordingTheDictionaryNames();
    void WithoutAnswerTheOfflineVoiceSaysTheName();
    void ANameWithASpaceIsAskedForEncoded();
    void WithoutASoundDeviceTheStatusBarSaysSo();
    void TheWindowStaysUsableAndTheLastNameWins();

  private:
    // Opens the window with English names listed and the stand-in output.
    static RecordingOutput* Open(WindowFixture& fixture, const QStringList& names);
    static void DoubleClick(WindowFixture& fixture, int row);
};

RecordingOutput* EnglishPronunciationTest::Open(WindowFixture& fixture, const QStringList& names) {
    fixture.Open();
    auto* output = new RecordingOutput;
    fixture.window().pronouncer().SetOutput(output);
    std::vector<qinghe::EnglishNameRow> rows;
    for (const QString& name : names)
        rows.push_back(
            {static_cast<int>(rows.size()) + 1, qinghe::Utf8ToGbk(name.toStdString()), {}, {}});
    fixture.window().generation().EnglishList().Append(rows);
    fixture.Find<QTabWidget>("高级选择夹1")->setCurrentIndex(5);
    return output;
}

void EnglishPronunciationTest::DoubleClick(WindowFixture& fixture, int row) {
    auto* list = fixture.Find<QAbstractItemView>("超级列表框_英文列表");
    const QModelIndex index = list->model()->index(row, 1);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void EnglishPronunciationTest::ADoubleClickPlaysTheRecordingTheDictionaryNames() {
    int port = 0;
    LoopbackHttpServer server(
        [&port](const ReceivedRequest& request) { return Dictionary(request, port); });
    port = server.port();
    WindowFixture fixture(qinghe::test::WindowPoolFixture(), DictionarySettings(port));
    RecordingOutput* output = Open(fixture, {QStringLiteral("Mary"), QStringLiteral("John")});
    DoubleClick(fixture, 1);
    const QString expected =
        QStringLiteral("http://127.0.0.1:%1/audio/John.mp3|John").arg(server.port());
    QTRY_COMPARE(output->played, QStringList{expected});
    QVERIFY(output->spoken.isEmpty());
    const ReceivedRequest request = server.requests().at(0);
    QCOMPARE(request.target, "/s?wd=John");
    QCOMPARE(request.Header("User-Agent").substr(0, 5), "Agent");
}

void EnglishPronunciationTest::WithoutAnswerTheOfflineVoiceSaysTheName() {
    // Refused at once, and a page that names no recording.
    const int closed = qinghe::test::ClosedLoopbackPort();
    {
        WindowFixture fixture(qinghe::test::WindowPoolFixture(), DictionarySettings(closed));
        RecordingOutput* output = Open(fixture, {QStringLiteral("Mary")});
        DoubleClick(fixture, 0);
        QTRY_COMPARE(output->spoken, QStringList{QStringLiteral("Mary")});
        QVERIFY(output->played.isEmpty());
    }
    int port = 0;
    LoopbackHttpServer server(
        [&port](const ReceivedRequest& request) { return Dictionary(request, port); });
    port = server.port();
    WindowFixture fixture(qinghe::test::WindowPoolFixture(), DictionarySettings(port));
    RecordingOutput* output = Open(fixture, {QStringLiteral("Quiet")});
    DoubleClick(fixture, 0);
    QTRY_COMPARE(output->spoken, QStringList{QStringLiteral("Quiet")});
}

void EnglishPronunciationTest::ANameWithASpaceIsAskedForEncoded() {
    LoopbackHttpServer server(
        [](const ReceivedRequest&) { return ServerReply::Ok("<html></html>"); });
    WindowFixture fixture(qinghe::test::WindowPoolFixture(), DictionarySettings(server.port()));
    RecordingOutput* output = Open(fixture, {QStringLiteral("Mary Ann")});
    DoubleClick(fixture, 0);
    QTRY_COMPARE(output->spoken, QStringList{QStringLiteral("Mary Ann")});
    QCOMPARE(server.requests().at(0).target, "/s?wd=Mary%20Ann");
}

void EnglishPronunciationTest::WithoutASoundDeviceTheStatusBarSaysSo() {
    LoopbackHttpServer server(
        [](const ReceivedRequest&) { return ServerReply::Ok("<html></html>"); });
    WindowFixture fixture(qinghe::test::WindowPoolFixture(), DictionarySettings(server.port()));
    RecordingOutput* output = Open(fixture, {QStringLiteral("Mary")});
    output->has_device = false;
    DoubleClick(fixture, 0);
    QVERIFY(fixture.window().statusBar()->currentMessage().contains(
        QStringLiteral("没有找到声音设备")));
    QVERIFY(output->spoken.isEmpty() && output->played.isEmpty());
    server.Stop();
    QVERIFY(server.requests().empty());
}

void EnglishPronunciationTest::TheWindowStaysUsableAndTheLastNameWins() {
    LoopbackHttpServer server([](const ReceivedRequest& request) {
        if (request.target == "/s?wd=Slow") return ServerReply::Silence();
        return ServerReply::Ok("<html>no recording</html>");
    });
    WindowFixture fixture(qinghe::test::WindowPoolFixture(), DictionarySettings(server.port()));
    RecordingOutput* output = Open(fixture, {QStringLiteral("Slow"), QStringLiteral("John")});
    DoubleClick(fixture, 0);
    QTRY_COMPARE(server.requests().size(), size_t{1});
    // The dictionary has not answered: the window still takes typing.
    auto* given = fixture.Find<QLineEdit>("编辑框_英文名字");
    qinghe::test::TypeChinese(given, QStringLiteral("晓"));
    QCOMPARE(given->text(), QStringLiteral("晓"));
    DoubleClick(fixture, 1);
    QTRY_COMPARE(output->spoken, QStringList{QStringLiteral("John")});
    // Slow's fetch was cancelled, not left to answer later.
    QTRY_VERIFY(fixture.window().pronouncer().findChildren<qinghe::ui::PageFetchJob*>().isEmpty());
    QCOMPARE(output->spoken, QStringList{QStringLiteral("John")});
}

QTEST_MAIN(EnglishPronunciationTest)
#include "english_pronunciation_test.moc"
