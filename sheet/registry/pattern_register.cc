/*
 * Supplies the pattern choices of the soil-name registers and edits the line-drawing pattern
 * colour table. The free functions list a folder's bitmap files together with the library's drawn
 * entries, turn a list entry back into a number, and decide what a preview shows.
 * PatternColourEditor loads the table into a row list, and Pick copies one row into the panel
 * fields. The colour operations then change those fields or the rows, and Store writes the rows
 * back only when they were changed and their text differs from the bytes read.
 */
#include "sheet/registry/pattern_register.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "common/draw/patterns/soil_patterns.h"
#include "common/install/install_location.h"
#include "common/text/ascii.h"
#include "common/text/line_reader.h"
#include "common/text/records.h"
#include "sheet/registry/register_string_ids.h"

namespace farn6 {
namespace {

namespace ids = register_string;
namespace col = pattern_colour_column;

char StyleLetter(SoilRegisterStyle style) {
  return style == SoilRegisterStyle::kJacic ? 'J' : 'C';
}

// The entries the library draws, offered after the files.
std::vector<std::string> DrawnEntries(SoilRegisterStyle style) {
  if (style == SoilRegisterStyle::kJacic) {
    return {"j10000", "j10001", "j10002", "j10003", "j10004"};
  }
  return {"c801", "c802", "c803", "c804", "c811", "c812"};
}

}  // namespace

std::vector<std::string> ListPatternBitmaps(const std::filesystem::path& folder,
                                            SoilRegisterStyle style) {
  std::vector<std::string> files;
  std::error_code error;
  // The error-code forms do not throw. Any error, including one from is_regular_file, which writes
  // the same code, ends the scan and keeps the names found so far.
  for (std::filesystem::directory_iterator it(folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The name must be longer than four bytes, so a file named just ".bmp" is left out; the
    // extension matches in any ASCII case.
    if (it->is_regular_file(error) && name.size() > 4 &&
        AsciiLower(name.substr(name.size() - 4)) == ".bmp") {
      files.push_back(name);
    }
  }
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) {
              return AsciiLower(a) < AsciiLower(b);
            });
  for (std::string& entry : DrawnEntries(style)) {
    files.push_back(std::move(entry));
  }
  return files;
}

std::optional<long> BitmapEntryNumber(std::string_view entry,
                                      SoilRegisterStyle style) {
  const char letter = AsciiLower(StyleLetter(style));
  // The first position holding the letter, in either case, followed by a digit wins. Everything
  // from that digit on goes to ParseLong, so "j10000" gives 10000.
  for (size_t i = 0; i + 1 < entry.size(); ++i) {
    if (AsciiLower(entry[i]) == letter && entry[i + 1] >= '0' &&
        entry[i + 1] <= '9') {
      return ParseLong(entry.substr(i + 1));
    }
  }
  return std::nullopt;
}

std::filesystem::path PatternBitmapPath(const std::filesystem::path& folder,
                                        SoilRegisterStyle style, long number) {
  return FindIgnoringCase(folder, std::string(1, StyleLetter(style)) +
                                      std::to_string(number) + ".bmp");
}

bool IsCavityPattern(SoilRegisterStyle style, long number) {
  return style == SoilRegisterStyle::kSimple && number == 0;
}

PatternPreview LineDrawingPreview(long number, std::optional<uint32_t> colour) {
  PatternPreview preview;
  if (!IsDrawnPattern(number)) return preview;
  preview.kind = PatternPreview::Kind::kDrawn;
  preview.type = number;
  preview.colour = colour;
  return preview;
}

PatternPreview BitmapPreview(const std::filesystem::path& folder,
                             SoilRegisterStyle style, long number) {
  PatternPreview preview;
  std::filesystem::path file = PatternBitmapPath(folder, style, number);
  std::error_code error;
  // A file takes precedence over the library's figure, and the drawn fallback carries no colour.
  if (std::filesystem::is_regular_file(file, error)) {
    preview.kind = PatternPreview::Kind::kBitmapFile;
    preview.file = std::move(file);
  } else if (IsDrawnPattern(number)) {
    preview.kind = PatternPreview::Kind::kDrawn;
    preview.type = number;
  }
  return preview;
}

// ---- PatternColourEditor ---------------------------------------------------

namespace {

bool IsHeadingNumber(const std::string& number) {
  // Only the number is set, so whether a row is a heading rests on its number alone.
  PatternColourRow row;
  row.number = number;
  return row.IsHeading();
}

std::vector<RowListColumn> PatternColumns() {
  return {{"\xca\xdf\xc0\xb0\xddNo", 70},            // ﾊﾟﾀｰﾝNo
          {"\x90\x46\x83\x52\x81\x5b\x83\x68", 60},  // 色コード
          {"\x8a\xf9\x92\xe8\x90\x46", 60},          // 既定色
          {"\x97\xaa\x95\x5c\x8e\xa6", 70},          // 略表示
          {"\x92\x6e\x8e\xbf\x97\xe1", 70}};         // 地質例
}

}  // namespace

PatternColourEditor::PatternColourEditor(std::filesystem::path table)
    : path_(std::move(table)),
      list_(std::max<int>(
                kRows, static_cast<int>(ReadPatternColours(path_).rows.size())),
            PatternColumns()) {
  const PatternColourList read = ReadPatternColours(path_);
  if (!read.found) {
    open_messages_.push_back(MissingMasterMessage(path_));
    return;
  }
  // These bytes are what Store compares against to decide whether to write; they stay empty if the
  // file cannot be read.
  read_text_ = ReadFileBytes(path_).value_or(std::string());
  int row = 0;
  for (const PatternColourRow& r : read.rows) {
    list_.SetRow(++row,
                 {r.number, r.colour, r.default_colour, r.label, r.example});
  }
  // Loading does not count as an edit, so an untouched table is not written on OK.
  list_.ClearModified();
}

std::optional<Message> PatternColourEditor::Pick(int row) {
  const std::string& number = list_.Cell(row, col::kNumber);
  // Unused rows and headings are refused, and the previous pick stays as it was.
  if (!list_.RowUsed(row) || IsHeadingNumber(number)) {
    return Message::Numbered(ids::kCannotChoose);
  }
  picked_ = row;
  number_ = number;
  colour_ = list_.Cell(row, col::kColour);
  default_colour_ = list_.Cell(row, col::kDefault);
  return std::nullopt;
}

std::optional<uint32_t> PatternColourEditor::CurrentColour() const {
  return ParseColour(colour_);
}

void PatternColourEditor::SetChosenColour(uint32_t colour) {
  colour_ = FormatColour(colour);
}

std::optional<Message> PatternColourEditor::UseDefaultColour() {
  // Only a numeric check is made; when it fails, the colour code keeps its text.
  if (!IsNumeric(default_colour_)) return Message::Numbered(ids::kUnfitInput);
  colour_ = default_colour_;
  return std::nullopt;
}

std::optional<Message> PatternColourEditor::OverwriteColour() {
  if (picked_ == 0) return Message::Numbered(ids::kChooseRow);
  // The row Pick accepted gets the panel's colour text as typed, whether or not it parses.
  list_.SetCell(picked_, col::kColour, colour_);
  return std::nullopt;
}

void PatternColourEditor::AllDefaultColours() {
  for (int row = 1; row <= list_.LastUsedRow(); ++row) {
    if (!list_.RowUsed(row) || IsHeadingNumber(list_.Cell(row, col::kNumber))) {
      continue;
    }
    list_.SetCell(row, col::kColour, list_.Cell(row, col::kDefault));
  }
  // The list is marked changed even when every colour already matched. Store then compares texts,
  // so an unchanged text is still not written.
  list_.MarkModified();
}

PatternPreview PatternColourEditor::Preview() const {
  if (!IsNumeric(number_)) return {};
  return LineDrawingPreview(ParseLong(number_), CurrentColour());
}

std::vector<PatternColourRow> PatternColourEditor::ListedRows() const {
  std::vector<PatternColourRow> rows;
  for (int row = 1; row <= list_.LastUsedRow(); ++row) {
    // Empty rows are skipped, so gaps in the list close up in the written table.
    if (!list_.RowUsed(row)) continue;
    rows.push_back(
        {list_.Cell(row, col::kNumber), list_.Cell(row, col::kColour),
         list_.Cell(row, col::kDefault), list_.Cell(row, col::kLabel),
         list_.Cell(row, col::kExample)});
  }
  return rows;
}

RegisterStore PatternColourEditor::Store() {
  RegisterStore store;
  if (!modified()) return store;
  const std::vector<PatternColourRow> rows = ListedRows();
  const std::string text = FormatPatternColours(rows);
  // The file is written only when the formatted rows differ from the bytes last read or written.
  if (text != read_text_) {
    if (!WritePatternColours(path_, rows)) {
      // The list stays marked changed, so the edits remain for another try.
      store.ok = false;
      store.messages.push_back(
          Message::Numbered(ids::kPathNotSaved, path_.string()));
      return store;
    }
    store.written.push_back(path_);
    // The new text becomes the comparison base, so a second OK with the same rows writes nothing.
    read_text_ = text;
  }
  list_.ClearModified();
  return store;
}

}  // namespace farn6
