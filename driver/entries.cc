// Every entry of a project accounted for: the code page of the names, the
// entries the line rules do not convert, and the report entry of each file.
#include <algorithm>

#include "driver/code_page.h"
#include "driver/form_convert.h"
#include "driver/project_convert.h"
#include "lines/continued_lines.h"

namespace quorlan {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
}

// The lines of a file as a user counts them: a last line without a line end
// counts, the empty rest after a final line end does not.
size_t CountLines(std::string_view text) {
  size_t n = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  return n + (!text.empty() && text.back() != '\n');
}

// The reason the log and the report give for an entry a translator leaves.
// The line rules point to the structured translator where it does more.
std::string_view SkipReason(std::string_view kind) {
  if (kind == "class") {
    return "class module; the structured translator translates classes";
  }
  if (kind == "usercontrol") {
    return "user control; the structured translator translates user "
           "controls";
  }
  if (kind == "propertypage") return "property page; not translated";
  if (kind == "userdocument") return "user document; not translated";
  return "designer; not translated";
}

}  // namespace

bool ProjectConvert::SourceExists(const std::string& path) {
  std::string resolved = ResolvePath(fs_, path, nullptr, &probe_listings_);
  FileStamp stamp = fs_.Stat(resolved);
  return stamp.exists && !stamp.is_directory;
}

void ProjectConvert::ChooseCodePage() {
  chosen_code_page_ = options_.code_page;
  // Each name with the ending the lookup adds, and where the source lies.
  struct Name {
    std::string* entry;
    std::string_view ending;
    bool module;
  };
  std::vector<Name> missing;
  auto source_of = [this](const std::string& entry, std::string_view ending,
                          bool module) {
    std::string name = entry + std::string(ending);
    return module ? ModulePathsFor(name, ProjectFolder).source
                  : ProjectFolder + "/" + ToHostPath(name);
  };
  auto consider = [&](std::string& entry, std::string_view ending,
                      bool module) {
    // ASCII reads the same in every one of these pages.
    if (IsAscii(entry)) return;
    if (SourceExists(source_of(entry, ending, module))) return;
    missing.push_back({&entry, ending, module});
  };
  for (std::string& e : FormList) consider(e, ".frm", false);
  for (std::string& e : ModuleList) consider(e, ".bas", true);
  for (OtherEntry& e : OtherList) consider(e.path, "", false);

  // The pages that find the most entries; the names decide when one page
  // alone does.
  std::vector<int> pages;
  if (options_.code_page != 0) {
    pages.push_back(options_.code_page);
  } else if (!missing.empty()) {
    pages.assign(CandidateCodePages().begin(), CandidateCodePages().end());
  }
  std::vector<int> best;
  size_t best_found = 0;
  std::string converted;
  for (int page : pages) {
    size_t found = 0;
    for (const Name& n : missing) {
      if (CodePageToUtf8(*n.entry, page, &converted) &&
          SourceExists(source_of(converted, n.ending, n.module))) {
        ++found;
      }
    }
    if (found > best_found) best.clear();
    if (found >= best_found && found > 0) {
      best.push_back(page);
      best_found = found;
    }
  }
  int page = best.empty() ? 0 : best.front();
  if (options_.code_page == 0 && best.size() != 1) {
    TextPage text = JudgeTextPage();
    if (best.empty() ||
        std::find(best.begin(), best.end(), text.page) != best.end()) {
      if (text.reason != TextPageReason::kAscii) {
        page = text.page;
        feedback_.LogLine("Code page " + std::to_string(page) + " (" +
                          std::string(CodePageName(page)) +
                          "), from the files' text.");
      }
    }
  }
  project_text_.clear();
  if (page == 0) return;
  chosen_code_page_ = page;
  if (best_found == 0) return;
  for (const Name& n : missing) {
    if (CodePageToUtf8(*n.entry, page, &converted) &&
        SourceExists(source_of(converted, n.ending, n.module))) {
      *n.entry = converted;
    }
  }
  feedback_.LogLine("Names in code page " + std::to_string(page) + ": " +
                    std::to_string(best_found) +
                    (best_found == 1 ? " entry" : " entries") +
                    " found through it.");
}

TextPage ProjectConvert::JudgeTextPage() {
  // A prefix of each source: the captions and fonts of a form come first,
  // and the judgement needs no more than a few hundred bytes of text.
  constexpr size_t kPrefix = 16 * 1024;
  CodePageEvidence evidence;
  evidence.AddFile(project_text_);
  std::vector<std::string> sources;
  for (const std::string& e : FormList) {
    sources.push_back(FormPathsFor(e + ".frm", ProjectFolder).source);
  }
  for (const std::string& e : ModuleList) {
    sources.push_back(ModulePathsFor(e + ".bas", ProjectFolder).source);
  }
  for (const OtherEntry& e : OtherList) {
    // The line rules do not read classes: a class that cannot be read is
    // no error for them.
    if (e.kind == "class" && options_.structured) {
      sources.push_back(ModulePathsFor(e.path, ProjectFolder).source);
    }
  }
  std::string text, reason;
  for (const std::string& source : sources) {
    if (evidence.Enough()) break;
    std::string resolved = ResolvePath(fs_, source, nullptr, &probe_listings_);
    FileStamp stamp = fs_.Stat(resolved);
    if (!stamp.exists || stamp.is_directory) continue;
    if (!fs_.ReadFilePrefix(resolved, kPrefix, &text, &reason)) {
      unreadable_[source] = reason;
      continue;
    }
    // A character cut at the end would read as a wrong byte.
    if (text.size() == kPrefix) text.resize(text.rfind('\n') + 1);
    evidence.AddFile(text);
  }
  return evidence.Judge();
}

std::string ProjectConvert::Shown(std::string_view name) const {
  return ShownName(name, chosen_code_page_);
}

ReportEntry& ProjectConvert::BeginEntry(std::string_view kind,
                                        const std::string& path) {
  ReportEntry& entry = report_.entries.emplace_back();
  entry.kind = std::string(kind);
  std::string resolved = ResolvePath(fs_, path, nullptr, &probe_listings_);
  std::string prefix = ProjectFolder + "/";
  entry.source = Shown(resolved.starts_with(prefix)
                           ? std::string_view(resolved).substr(prefix.size())
                           : std::string_view(resolved));
  entry_ = &entry;
  entry_failed_ = false;
  feedback_.RecordInto(&report_, entry_);
  return entry;
}

void ProjectConvert::NoteLines(std::string_view text) {
  if (entry_ != nullptr) entry_->lines = CountLines(text);
}

void ProjectConvert::EndEntry() {
  if (entry_ != nullptr && entry_failed_) {
    entry_->status = EntryStatus::kFailed;
  }
  entry_ = nullptr;
  feedback_.RecordInto(&report_, nullptr);
}

void ProjectConvert::NoteTranslation(size_t statements, size_t untranslated,
                                     std::string_view code, size_t first_line) {
  if (entry_ == nullptr) return;
  entry_->AddStatements(statements);
  entry_->AddUntranslated(untranslated);
  // An error report shows the line as the rules left it; the report shows
  // the source, continued lines and all.
  std::vector<std::string_view> lines;
  bool split = false;
  for (ReportMessage& m : entry_->messages) {
    if (m.line <= first_line) continue;
    if (!split) {
      lines = SplitLines(code);
      split = true;
    }
    size_t i = m.line - 1 - first_line;
    if (i >= lines.size()) continue;
    std::string source;
    bool in_comment = false;
    for (; i < lines.size(); ++i) {
      if (!source.empty()) source += '\n';
      source += lines[i];
      if (!EndsWithContinuation(lines[i], &in_comment)) break;
    }
    m.source_line = Shown(source);
  }
}

void ProjectConvert::AccountForOtherEntries() {
  for (const OtherEntry& other : OtherList) {
    // The structured translator converts the classes with the modules.
    if (options_.structured &&
        (other.kind == "class" || other.kind == "usercontrol"))
      continue;
    std::string path = ProjectFolder + "/" + ToHostPath(other.path);
    ReportEntry& entry = BeginEntry(other.kind, path);
    entry.status = EntryStatus::kSkipped;
    entry.reason = std::string(SkipReason(other.kind));
    feedback_.LogLine(std::string(GetFileName(entry.source)) +
                      ": not converted (" + entry.reason + ")");
    // The lines are counted when the file can be read; a file that cannot
    // is no error, as it is not converted.
    std::string text, reason;
    if (!fs_.ReadFile(ResolvePath(fs_, path, nullptr, &probe_listings_), &text,
                      &reason)) {
      text.clear();
    }
    NoteLines(text);
    EndEntry();
  }
}

}  // namespace quorlan
