#include "ResultsView.h"

#include "ColumnWidths.h"
#include "CutCellTips.h"
#include "ResultsPages.h"
#include "ResultsProxy.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <utility>

namespace {

QString qText(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QTreeView *newRowsView()
{
    auto *view = new QTreeView;
    view->setUniformRowHeights(true); // lets 100 000 rows scroll without measuring each
    view->setItemDelegate(new CutCellTips(view));
    view->setSortingEnabled(true);
    view->sortByColumn(-1, Qt::AscendingOrder); // the results' own order until a header is clicked
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAllColumnsShowFocus(true);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    view->header()->setMinimumSectionSize(view->fontMetrics().averageCharWidth() * 3); // a count's column stays narrow
    return view;
}

} // namespace

ResultsView::ResultsView(const ResultsWording &wording, OpenFolder openFolder, QWidget *parent)
    : QWidget(parent)
    , m_wording(wording)
    , m_openFolder(std::move(openFolder))
{
    Filter = new QLineEdit(this);
    Filter->setPlaceholderText(qText(wording.filterHint()));
    Filter->setClearButtonEnabled(true);
    States = new QComboBox(this);
    Pages = new QTabWidget(this);
    UsersTitle = new QLabel(this);
    Users = new QListWidget(this);
    Users->setUniformItemSizes(true);

    auto *filters = new QHBoxLayout;
    filters->addWidget(Filter, 1);
    filters->addWidget(States);
    auto *users = new QWidget(this);
    auto *usersLayout = new QVBoxLayout(users);
    usersLayout->setContentsMargins(0, 0, 0, 0);
    usersLayout->addWidget(UsersTitle);
    usersLayout->addWidget(Users);
    // The pages take three parts of the height, the models naming a texture one, however small the window.
    for (QWidget *part : {static_cast<QWidget *>(Pages), users})
        part->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(Pages);
    split->addWidget(users);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(split, 1);

    connect(Filter, &QLineEdit::textChanged, this, [this](const QString &typed) {
        for (ResultsProxy *proxy : m_proxies)
            proxy->setTyped(typed);
        showCounts();
    });
    connect(States, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant state = States->currentData();
        chooseState(state.isValid() ? std::optional(TextureState(state.toInt())) : std::nullopt);
    });
    connect(Pages, &QTabWidget::currentChanged, this, [this] {
        fillStates();
        showUsers();
    });
    auto *find = new QShortcut(QKeySequence::Find, this, nullptr, nullptr, Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        Filter->setFocus(Qt::ShortcutFocusReason);
        Filter->selectAll();
    });
    setTabOrder(Filter, States);
    setTabOrder(States, Pages);
}

ResultsView::~ResultsView()
{
    clear(); // the pages go before the results they show
}

void ResultsView::clear()
{
    Users->clear();
    UsersTitle->clear();
    while (Pages->count() > 0) {
        QWidget *page = Pages->widget(0);
        Pages->removeTab(0);
        delete page;
    }
    qDeleteAll(m_proxies);
    m_proxies.clear();
    m_state.reset();
    States->clear();
    Filter->clear();
    m_results.reset();
}

void ResultsView::showResults(const clltr &job, JobReport report)
{
    clear();
    m_results = std::make_unique<JobResults>(job, std::move(report));
    if (m_results->resolvesNames())
        addPage(ResultsPage::Textures, new TextureItems(*m_results, m_wording, this));
    addPage(ResultsPage::Models, new ModelItems(*m_results, m_wording, this));
    addPage(ResultsPage::Problems, new ProblemItems(*m_results, m_wording, this));
    fillStates();
    showUsers();
}

ResultsProxy *ResultsView::addPage(ResultsPage page, ResultsItemModel *rows)
{
    auto *proxy = new ResultsProxy(rows, *m_results, page, this);
    rows->setParent(proxy);
    m_proxies.append(proxy);
    QTreeView *view = newRowsView();
    view->setModel(proxy);
    view->viewport()->installEventFilter(this); // its columns are fitted as it is shown
    connect(view->header(), &QHeaderView::sectionResized, this, [this, view] {
        // A column dragged wider or narrower: not the view's own stretching of its last one.
        if (!m_fitting && QGuiApplication::mouseButtons() != Qt::NoButton)
            view->viewport()->removeEventFilter(this);
    });
    auto *open = new QAction(qText(m_wording.openFolder(FolderOf::File)), view);
    connect(open, &QAction::triggered, this, &ResultsView::openSelectedFolder);
    auto *copy = new QAction(qText(m_wording.copyNames()), view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(selectedNames()); });
    view->addActions({open, copy});
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &ResultsView::showUsers);
    Pages->addTab(view, qText(m_wording.page(page, std::size_t(rows->rowCount()))));
    return proxy;
}

bool ResultsView::eventFilter(QObject *watched, QEvent *event)
{
    // Fitted again as the view grows or shrinks, until the user sizes a column: then they are the user's.
    if (event->type() == QEvent::Resize)
        if (auto *view = qobject_cast<QTreeView *>(watched->parent()); view && view->viewport()->width() > 0)
            fitColumns(view);
    return QWidget::eventFilter(watched, event);
}

namespace {

// The lines of rows to measure: a sample of the rows and of the rows below them.
std::vector<QModelIndex> sampledIndexes(const QAbstractItemModel &rows)
{
    std::vector<std::size_t> children(std::size_t(rows.rowCount()));
    for (std::size_t row = 0; row < children.size(); ++row)
        children[row] = std::size_t(rows.rowCount(rows.index(int(row), 0)));
    std::vector<QModelIndex> indexes;
    for (const SampledLine &line : sampledLines(children)) {
        const QModelIndex top = rows.index(int(line.row), 0);
        indexes.push_back(line.child ? rows.index(int(*line.child), 0, top) : top);
    }
    return indexes;
}

} // namespace

// Each column as wide as its widest text (of a sample of the rows and of the
// rows below them) and its title, the widest cut where they do not all fit
// the view.
void ResultsView::fitColumns(QTreeView *view)
{
    const ResultsItemModel &rows = *static_cast<ResultsProxy *>(view->model())->rows(); // unsorted, unfiltered
    const QFontMetrics metrics(view->font());
    const int margin
        = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + metrics.averageCharWidth();
    const std::vector<QModelIndex> sample = sampledIndexes(rows);
    std::vector<int> wanted;
    for (int column = 0; column < rows.columnCount(); ++column) {
        int widest = view->header()->sectionSizeHint(column);
        for (const QModelIndex &line : sample) {
            // The first column is indented, the more so below a row.
            const int indent = column == 0 ? view->indentation() * (line.parent().isValid() ? 2 : 1) : 0;
            widest = std::max(
                widest, metrics.horizontalAdvance(line.siblingAtColumn(column).data().toString()) + margin + indent);
        }
        wanted.push_back(widest);
    }
    std::vector<int> widths = fittedWidths(wanted, view->viewport()->width());
    // The last takes the rest of the room, as the view's own stretching would,
    // which keeps a least size of its own and so could reach past the view.
    widths.back()
        = std::max(widths.back(), view->viewport()->width() - std::accumulate(widths.begin(), widths.end() - 1, 0));
    m_fitting = true;
    for (int column = 0; column < int(widths.size()); ++column)
        view->header()->resizeSection(column, widths[std::size_t(column)]);
    m_fitting = false;
}

bool ResultsView::takesStates(ResultsPage page) const
{
    return m_results->resolvesNames() && page != ResultsPage::Problems;
}

// Every state some row of the current page is in, the state chosen kept where the page has it.
void ResultsView::fillStates()
{
    const QSignalBlocker quiet(States);
    States->clear();
    const ResultsProxy *proxy = currentProxy();
    States->setVisible(proxy && takesStates(proxy->page()));
    if (!States->isVisibleTo(this))
        return;
    const StateCounts all = m_results->countStates(proxy->page(), TextFilter());
    States->addItem(QString());
    for (const TextureStateRow &row : kTextureStates)
        if (all.inState[std::size_t(row.state)] > 0)
            States->addItem(QString(), int(row.state));
    const int chosen = m_state ? States->findData(int(*m_state)) : 0;
    States->setCurrentIndex(std::max(chosen, 0));
    if (chosen < 0)
        chooseState(std::nullopt);
    showCounts();
}

void ResultsView::chooseState(std::optional<TextureState> state)
{
    m_state = state;
    for (ResultsProxy *proxy : m_proxies)
        if (takesStates(proxy->page()))
            proxy->setState(state);
    showCounts();
}

// Each page's title with how many of its rows show, the states' counts among
// the rows the typed text lets through.
void ResultsView::showCounts()
{
    for (int tab = 0; tab < m_proxies.size(); ++tab) {
        const ResultsProxy *proxy = m_proxies[tab];
        Pages->setTabText(tab,
            qText(
                m_wording.page(proxy->page(), std::size_t(proxy->rowCount()), std::size_t(proxy->rows()->rowCount()))));
    }
    const ResultsProxy *proxy = currentProxy();
    if (!proxy || States->count() == 0)
        return;
    const StateCounts counts = m_results->countStates(proxy->page(), TextFilter(Filter->text().toStdU16String()));
    States->setItemText(0, qText(m_wording.allStates(counts.page, counts.rows)));
    for (int item = 1; item < States->count(); ++item) {
        const auto state = TextureState(States->itemData(item).toInt());
        States->setItemText(item, qText(m_wording.stateCount(counts.page, state, counts.inState[std::size_t(state)])));
    }
}

QTreeView *ResultsView::currentView() const
{
    return qobject_cast<QTreeView *>(Pages->currentWidget());
}

ResultsProxy *ResultsView::currentProxy() const
{
    QTreeView *view = currentView();
    return view ? static_cast<ResultsProxy *>(view->model()) : nullptr;
}

QString ResultsView::selectedNames() const
{
    QTreeView *view = currentView();
    if (!view)
        return {};
    // In the order shown: a row, then the rows below it.
    const auto shownAt = [](const QModelIndex &index) {
        return index.parent().isValid() ? std::pair(index.parent().row(), index.row()) : std::pair(index.row(), -1);
    };
    QModelIndexList selected = view->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
        [&shownAt](const QModelIndex &a, const QModelIndex &b) { return shownAt(a) < shownAt(b); });
    QStringList names;
    for (const QModelIndex &index : selected)
        names << currentProxy()->rows()->name(currentProxy()->mapToSource(index));
    return names.join(QLatin1Char('\n'));
}

void ResultsView::openSelectedFolder()
{
    QTreeView *view = currentView();
    if (!view || !view->currentIndex().isValid())
        return;
    const RowFolder folder = currentProxy()->rows()->folder(currentProxy()->mapToSource(view->currentIndex()));
    if (!folder.path.empty())
        m_openFolder(folder.path);
}

// The row menu's "open the folder" says whose folder it opens, and is not offered where there is none.
void ResultsView::offerFolder()
{
    QTreeView *view = currentView();
    if (!view)
        return;
    const RowFolder folder = view->currentIndex().isValid()
        ? currentProxy()->rows()->folder(currentProxy()->mapToSource(view->currentIndex()))
        : RowFolder{};
    QAction *open = view->actions().constFirst();
    open->setVisible(!folder.path.empty());
    open->setText(qText(m_wording.openFolder(folder.whose)));
}

void ResultsView::showUsers()
{
    offerFolder();
    Users->clear();
    QTreeView *view = currentView();
    const std::u16string texture = view && view->currentIndex().isValid()
        ? currentProxy()->rows()->texture(currentProxy()->mapToSource(view->currentIndex()))
        : std::u16string();
    UsersTitle->clear();
    if (texture.empty())
        return;
    const std::vector<const ModelRow *> users = m_results->modelsUsing(texture);
    UsersTitle->setText(qText(m_wording.modelsUsing(texture, users.size())));
    for (const ModelRow *model : users)
        Users->addItem(QString::fromStdU16String(model->path));
}
