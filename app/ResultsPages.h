/*
 * Declares the item models behind the tabs of results, one each for textures, models and problems.
 * Each answers the base class's questions by looking into the JobResults it refers to at the time
 * of the call, holding no rows itself. None tells its views of changes, so the results must stay
 * as they are while a model shows them.
 */
#pragma once

#include "JobResults.h"
#include "ResultsItemModel.h"
#include "ResultsWording.h"

// A copy's or a dry run's texture names, a sequence's frames below it.
class TextureItems : public ResultsItemModel {
    Q_OBJECT

public:
    TextureItems(const JobResults &results, const ResultsWording &wording, QObject *parent);

    bool matches(int row, const TextFilter &filter) const override;
    bool inState(int row, TextureState state) const override;
    RowFolder folder(const QModelIndex &index) const override;
    std::u16string texture(const QModelIndex &index) const override;

private:
    int rows() const override;
    int children(int row) const override;
    QString text(int row, int child, int column) const override;
    Qt::Alignment alignment(int column) const override;
    bool needsAttention(int row, int child) const override;
    // Stands for a row and a frame alike, so flags and folders need not ask which it is.
    const TextureRow &rowOf(int row, int child) const;

    // Held by reference, so both must outlive the model; ResultsView::clear deletes the pages
    // before it resets the results.
    const JobResults &m_results;
    const ResultsWording &m_wording;
};

// The models with their names in file order below each; after a copy or a
// dry run, each name's state and each model's worst.
class ModelItems : public ResultsItemModel {
    Q_OBJECT

public:
    ModelItems(const JobResults &results, const ResultsWording &wording, QObject *parent);

    bool matches(int row, const TextFilter &filter) const override;
    bool inState(int row, TextureState state) const override;
    RowFolder folder(const QModelIndex &index) const override;
    std::u16string texture(const QModelIndex &index) const override;

private:
    int rows() const override;
    int children(int row) const override;
    QString text(int row, int child, int column) const override;
    Qt::Alignment alignment(int column) const override;
    bool needsAttention(int row, int child) const override;

    const JobResults &m_results;
    const ResultsWording &m_wording;
};

// The files the job passed over.
class ProblemItems : public ResultsItemModel {
    Q_OBJECT

public:
    ProblemItems(const JobResults &results, const ResultsWording &wording, QObject *parent);

    // inState keeps the base's false, which would hide every problem under a chosen state;
    // ResultsView::takesStates keeps such a choice from this page.
    bool matches(int row, const TextFilter &filter) const override;
    QString name(const QModelIndex &index) const override;
    RowFolder folder(const QModelIndex &index) const override;

private:
    int rows() const override;
    // With no rows below, an index here decodes to kNoChild, so text ignores the child.
    int children(int) const override { return 0; }
    QString text(int row, int child, int column) const override;
    bool needsAttention(int, int) const override { return true; }

    const JobResults &m_results;
    const ResultsWording &m_wording;
};
