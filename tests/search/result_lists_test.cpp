// The search window's result lists with many rows: rows added in one insertion in their order
// or each at its sorted place; an opened file's rows all listed, in file order, in one
// insertion, with the list scrolled to the last and every text within its column; the row
// added last scrolled to once the event loop has turned; a search's status and progress drawn
// by the event loop's painting, a waiting text at once.
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>

#include "common/program_folder.h"
#include "platform/window_tools.h"
#include "generated_search_files.h"
#include "queued_file_dialogs.h"
#include "result_view_checks.h"
#include "search/result_list.h"
#include "search/result_view.h"
#include "search_harness.h"
#include "support/widget_clicks.h"

namespace bq::test {
namespace {

using Table = std::vector<std::vector<std::string>>;

// The texts of `columns` of every row of `list`, and its picture key when `pictures`.
Table Texts(const ResultList& list, const std::vector<int>& columns, bool pictures = false) {
  Table texts;
  for (int r = 0; r < list.rowCount(); ++r) {
    std::vector<std::string>& row = texts.emplace_back();
    for (int c : columns) row.push_back(list.text(r, c));
    if (pictures) row.push_back(list.pictureKey(r));
  }
  return texts;
}

int Insertions(ResultList& list, const std::function<void()>& add) {
  int insertions = 0;
  const QMetaObject::Connection counting =
      QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  add();
  QObject::disconnect(counting);
  return insertions;
}

TEST(ResultListTest, RowsGoInInOneInsertionInTheirOrderOrEachAtItsSortedPlace) {
  const std::vector<ResultList::Column> columns{{"Molad", 1700, Qt::AlignLeft},
                                                {"Date", 1050, Qt::AlignHCenter},
                                                {"Time", 820, Qt::AlignHCenter}};
  const std::vector<ResultList::Row> rows{{{"Nisan, 5784", "04/08/2024", "10:00:00"}, "seder"},
                                          {{"adar, 5784", "03/10/2024", "09:00:00"}, "mask"},
                                          {{"Iyar, 5784", "05/08/2024", "11:00:00"}, "flag"}};
  ResultList batch(columns, 1), oneByOne(columns, 1);
  batch.buildColumns();
  oneByOne.buildColumns();
  EXPECT_EQ(Insertions(batch, [&] { batch.addRows(rows); }), 1);
  ASSERT_EQ(batch.rowCount(), 3);
  EXPECT_EQ(batch.text(1, 0), "adar, 5784");
  EXPECT_EQ(batch.pictureKey(2), "flag");
  for (const ResultList::Row& row : rows) oneByOne.addRow(row.texts, row.pictureKey);
  EXPECT_EQ(Texts(batch, {0, 1, 2}, true), Texts(oneByOne, {0, 1, 2}, true));

  // Sorted by date, then by time; a view's hold on a row follows the row.
  const QPersistentModelIndex nisan = batch.index(0, 2);
  batch.sortByColumn(1);
  oneByOne.sortByColumn(1);
  EXPECT_EQ(batch.text(0, 0), "adar, 5784");
  EXPECT_EQ(nisan.row(), 1);
  EXPECT_EQ(nisan.column(), 2);
  // Later rows take their sorted places, after the rows they equal, in their order.
  const std::vector<ResultList::Row> later{{{"Second equal", "04/08/2024", "10:00:00"}, ""},
                                           {{"First", "01/01/2024", "00:00:00"}, ""},
                                           {{"Last", "12/31/2024", "23:59:59"}, ""},
                                           {{"Third equal", "04/08/2024", "10:00:00"}, ""}};
  batch.addRows(later);
  for (const ResultList::Row& row : later) oneByOne.addRow(row.texts, row.pictureKey);
  EXPECT_EQ(Texts(batch, {0, 1, 2}, true), Texts(oneByOne, {0, 1, 2}, true));
  const std::vector<std::string> order{"First", "adar, 5784", "Nisan, 5784", "Second equal",
                                       "Third equal", "Iyar, 5784", "Last"};
  ASSERT_EQ(batch.rowCount(), int(order.size()));
  for (int r = 0; r < batch.rowCount(); ++r) EXPECT_EQ(batch.text(r, 0), order[std::size_t(r)]);

  // By a text column, without regard to case.
  batch.sortByColumn(0);
  EXPECT_EQ(batch.text(0, 0), "adar, 5784");
  EXPECT_EQ(batch.text(1, 0), "First");
}

// The paintings of some widgets: the text each showed, in order.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::vector<QWidget*> widgets) : widgets_(std::move(widgets)) {
    for (QWidget* w : widgets_) w->installEventFilter(this);
  }
  ~PaintWatch() override {
    for (QWidget* w : widgets_) w->removeEventFilter(this);
  }
  std::vector<std::string> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      shown.push_back(watched->property("text").toString().toStdString());
    return false;
  }

 private:
  std::vector<QWidget*> widgets_;
};

class ResultListsWindow : public SearchHarness {
 protected:
  QWidget* Window() { return FindLoadedWindow("BrellSearchfm"); }
  ResultView* View(const char* name) { return Child<ResultView>(Window(), name); }
  void TurnEventLoop() {
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  }
  // Whether row `row` of `view` lies in its visible part.
  static bool InView(ResultView* view, int row) {
    return view->viewport()->rect().intersects(view->visualRect(view->model()->index(row, 0)));
  }

  std::shared_ptr<QueuedDialogs> dialogs = std::make_shared<QueuedDialogs>();

 private:
  InstalledDialogs installed_{dialogs};
};

TEST_F(ResultListsWindow, AnOpenedFilesRowsAreListedInOrderInOneGoScrolledToTheLastAndFit) {
  constexpr int kRows = 1500;
  programState().place1.name = "Jerusalem";
  programState().place2.name = "Kfar Saba, Central District, Israel (north)";
  const std::string moladimPath = (ProgramFolder() / "big.sea").string();
  const std::string resultsPath = (ProgramFolder() / "big.ser").string();
  const std::vector<MoladListRow> moladim = WriteGeneratedMoladimFile(moladimPath, kRows);
  const std::vector<MoonListRow> moons = WriteGeneratedResultsFile(resultsPath, kRows);

  dialogs->opens = {moladimPath};
  EXPECT_EQ(Insertions(Search().moladimList(), [&] { Search().openMoladim(); }), 1);
  TurnEventLoop();
  Table listed;
  for (const MoladListRow& row : moladim)
    listed.push_back({row.label, row.date, row.time, row.zone, row.difference});
  EXPECT_EQ(Texts(Search().moladimList(), {0, 1, 2, 3, 4}), listed);
  EXPECT_TRUE(InView(View("moladimList"), kRows - 1));
  EXPECT_FALSE(InView(View("moladimList"), 0));
  ExpectTextsFit(View("moladimList"), "moladim file");

  dialogs->opens = {resultsPath};
  EXPECT_EQ(Insertions(Search().moonsList(), [&] { Search().openMoons(); }), 1);
  TurnEventLoop();
  listed.clear();
  for (const MoonListRow& row : moons)
    listed.push_back({row.moon, row.place, row.month, row.date, row.diffNewOld});
  EXPECT_EQ(Texts(Search().moonsList(), {0, 1, 2, 3, 8}), listed);
  EXPECT_TRUE(InView(View("moonsList"), kRows - 1));
  ExpectTextsFit(View("moonsList"), "results file");
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
}

TEST_F(ResultListsWindow, ASortedListScrollsToTheRowAddedLastOnceTheEventLoopTurns) {
  for (int i = 0; i < 80; ++i)
    Search().addMoladRow({GeneratedMonth(i), GeneratedDate(i), GeneratedTime(i), "UT+2",
                          ", 0 days"});
  ResultView* view = View("moladimList");
  QHeaderView* titles = view->horizontalHeader();
  QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                    QPoint(titles->sectionViewportPosition(1) + 4, titles->height() / 2));
  TurnEventLoop();
  const int last = Search().moladimList().rowCount() - 1;
  EXPECT_TRUE(InView(view, last));
  // Sorted by the clicked title "Date": dated before every other row, it sorts first.
  Search().addMoladRow({"Tishrey, 5362", "01/01/1601", "00:00:00", "UT+2", ", 0 days"});
  ASSERT_EQ(Search().moladimList().text(0, 1), "01/01/1601");
  TurnEventLoop();
  EXPECT_TRUE(InView(view, 0));
  EXPECT_FALSE(InView(view, last + 1));
}

TEST_F(ResultListsWindow, ASearchsStatusAndProgressArePaintedByTheEventLoopAWaitingTextAtOnce) {
  auto* status = Child<QLabel>(Window(), "statusPanel");
  auto* progress = Child<QProgressBar>(Window(), "progressBar");
  programState().prefs.moladDisplay = 0;
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5784, "Tishrey", 5784, "Kislev");
  Search().beginSearch();
  PaintWatch watch({status, progress});
  int changes = 0;
  QObject::connect(&Search(), &SearchController::statusTextChanged, [&] { ++changes; });
  // Two months ticked without the event loop: each moved the status text and the bar.
  for (int ticks = 0; Search().moladimList().rowCount() < 2; ++ticks) {
    ASSERT_LT(ticks, 100000);
    window->programClock().tick();
  }
  EXPECT_GE(changes, 3);
  EXPECT_GE(progress->value(), 2);
  EXPECT_TRUE(watch.shown.empty()) << watch.shown.front();
  TurnEventLoop();
  EXPECT_NE(std::find(watch.shown.begin(), watch.shown.end(), Search().statusText()),
            watch.shown.end());
  EXPECT_NE(std::find(watch.shown.begin(), watch.shown.end(), progress->text().toStdString()),
            watch.shown.end());
  ASSERT_TRUE(RunClock(200000));

  // Saved and opened again: the waiting text is painted before the rows come.
  const std::string path = (ProgramFolder() / "three.sea").string();
  dialogs->saves = {path};
  Search().saveMoladim();
  dialogs->opens = {path};
  watch.shown.clear();
  Search().openMoladim();
  EXPECT_NE(std::find(watch.shown.begin(), watch.shown.end(), "Loading moladim, please wait...."),
            watch.shown.end());
  EXPECT_EQ(Search().moladimList().rowCount(), 3);
}

}  // namespace
}  // namespace bq::test
