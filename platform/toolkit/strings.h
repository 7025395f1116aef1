#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The class library's abstract list of 8-bit lines. Lines are bytes, never converted.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual QByteArray Get(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual void Put(int index, const QByteArray& line);
    virtual void Insert(int index, const QByteArray& line) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    virtual int Add(const QByteArray& line);
    // Every line followed by CR LF.
    virtual QByteArray Text() const;
    // Splits at CR LF, CR or LF; a NUL ends the text; a last line without a break counts.
    virtual void SetText(const QByteArray& text);

    // Writes Text() in one piece: a new file beside the old one, named and put in its place
    // only when complete, so a failed or killed save leaves the old file whole and nothing
    // else. Raises EFCreateError.
    void SaveToFile(const QString& fileName) const;
    // Reads the whole file, a plain file or a pipe, as bytes, then SetText. Raises EFOpenError
    // (also for a device), or EOutOfMemory past a quarter of the machine's memory, leaving
    // the lines.
    void LoadFromFile(const QString& fileName);

    // Between the two, a list control defers its scroll bar and repaint to the end; the
    // calls nest.
    void BeginUpdate();
    void EndUpdate();

    // Raises the list-index error "Indice de liste hors limites (%d)".
    [[noreturn]] static void IndexError(int index);

protected:
    virtual void SetUpdateState(bool) {}

private:
    int updateCount_ = 0;
};

// Writes the bytes as the file in one write, as SaveToFile does. Raises EFCreateError.
void WriteFileBytes(const QString& fileName, const QByteArray& bytes);
// The whole file, a plain file or a pipe, as bytes. Raises EFOpenError (also for a device), or
// EOutOfMemory past a quarter of the machine's memory.
QByteArray ReadFileBytes(const QString& fileName);

// The lines of a text: a line ends at CR LF, at a CR alone or at an LF alone; a NUL ends the
// text; a last line without a line end counts, a line end at the very end starts no other.
class TextLines {
public:
    explicit TextLines(QByteArrayView text);
    // Moves to the next line; false after the last.
    bool Next();
    qsizetype Start() const { return start_; }
    QByteArrayView Line() const { return text_.sliced(start_, length_); }
    // Whether CR LF ended the line, rather than a CR or an LF alone or the end of the text.
    bool EndedByCrLf() const { return crLf_; }

private:
    QByteArrayView text_;
    qsizetype next_ = 0;
    qsizetype start_ = 0;
    qsizetype length_ = 0;
    bool crLf_ = false;
};

// A plain list of lines held in memory.
class TStringList : public TStrings {
public:
    QByteArray Get(int index) const override;
    int GetCount() const override { return static_cast<int>(lines_.size()); }
    void Put(int index, const QByteArray& line) override;
    void Insert(int index, const QByteArray& line) override;
    void Delete(int index) override;
    void Clear() override { lines_.clear(); }

private:
    std::vector<QByteArray> lines_;
};
