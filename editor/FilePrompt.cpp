/*
 * Implements an in-window file chooser. FilePrompt keeps a single path field and lists the field's
 * folder part, filtered by its name part and by the chosen file type. Enter, clicks and Tab become
 * navigation, completion or an accepted path. Every change to the field goes through setField,
 * which cuts control characters and rebuilds the listing with refresh. A save naming an existing
 * file opens a replace-or-keep question, and only its yes accepts. runFilePrompt wraps one prompt
 * in a modal loop drawn over the caller's backdrop, or takes answers line by line from an
 * environment variable instead.
 */
#include "editor/FilePrompt.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "editor/DialogParts.h"
#include "editor/UiKit.h"

namespace fs = std::filesystem;

namespace {

// Geometry of the prompt on the 1280x720 surface, px.
constexpr int kBoxW = 600, kBoxH = 440;
// Centred on the surface: (1280-600)/2 = 340 and (720-440)/2 = 140.
constexpr int kBoxX = (1280 - kBoxW) / 2, kBoxY = (720 - kBoxH) / 2;
constexpr int kListX = kBoxX + 12, kListY = kBoxY + 88, kListW = kBoxW - 24;
// Fifteen rows of 16 px make the list 240 px tall, from y 228 to 468.
constexpr int kRowH = 16, kRows = 15;
// OK sits at x 728 and Cancel at x 830, both at y 540.
constexpr int kOkX = kBoxX + kBoxW - 212, kCancelX = kBoxX + kBoxW - 110, kButtonsY = kBoxY + 400;
constexpr int kButtonW = 98, kButtonH = 28;
// The replace question is a 440 by 120 box at (420, 290), inside the prompt.
constexpr int kAskX = kBoxX + 80, kAskY = kBoxY + 150, kAskW = kBoxW - 160, kAskH = 120;
constexpr int kYesX = kAskX + 40, kNoX = kAskX + kAskW - 160, kAskButtonsY = kAskY + 80;
constexpr int kAskButtonW = 120, kAskButtonH = 26;
constexpr int kFilterY = kBoxY + 62;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    // Case-insensitive prefix test through lower(). A name shorter than the prefix never matches.
    return s.size() >= prefix.size() && lower(s.substr(0, prefix.size())) == lower(prefix);
}

// "~/" means the home folder.
std::string expandHome(const std::string& path) {
    // Only "~" or a leading "~/" expands; with HOME set to /home/a, "~/x" becomes "/home/a/x".
    // Everything stays literal when HOME is unset or empty.
    if (path == "~" || path.rfind("~/", 0) == 0) {
        const char* home = std::getenv("HOME");
        if (home && *home) return std::string(home) + path.substr(1);
    }
    return path;
}

constexpr const char* kNoControlMessage = "THE PATH FIELD TAKES NO CONTROL CHARACTERS";

// The path field never holds a control character (none can be typed, and a
// listed name that has one is not completed past it): the part of `text`
// before the first one.
std::string beforeControl(const std::string& text) {
    // "ab\ncd" gives "ab", and text with no control character comes back whole.
    return text.substr(0, static_cast<size_t>(std::find_if(text.begin(), text.end(), isControl) - text.begin()));
}

bool inside(int x, int y, int rx, int ry, int rw, int rh) {
    return x >= rx && x < rx + rw && y >= ry && y < ry + rh;
}

FilePromptRequest& lastRequest() {
    // Created on first use and overwritten by each runFilePrompt call.
    static FilePromptRequest request;
    return request;
}

// Takes the next scripted answer off the environment variable.
std::string nextScriptedAnswer(const char* script) {
    // The first line is returned and the rest written back to the variable, so each call consumes
    // one answer. Once no lines remain, the variable is set but empty, and every further call
    // returns an empty answer.
    std::string all = script;
    const size_t nl = all.find('\n');
    std::string answer = all.substr(0, nl);
    std::string rest = nl == std::string::npos ? std::string() : all.substr(nl + 1);
    setenv(kFilePromptScriptVar, rest.c_str(), 1);
    // A trailing carriage return from CRLF text is dropped.
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    return answer;
}

}  // namespace

// Splits "Name|patterns|Name|patterns" on bars, then each pattern list on ';'. "Music
// Files|*.mp3;*.mus|MP3|*.mp3|All|*.*" gives three filters, the first with two patterns.
std::vector<FileFilter> parseFileFilter(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    // i + 1 < size keeps only complete pairs, so a trailing name with no pattern part is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.name = parts[i];
        size_t s = 0;
        const std::string& list = parts[i + 1];
        for (;;) {
            const size_t semi = list.find(';', s);
            std::string p = list.substr(s, semi == std::string::npos ? std::string::npos : semi - s);
            // Empty patterns, as between ";;", are skipped.
            if (!p.empty()) f.patterns.push_back(p);
            if (semi == std::string::npos) break;
            s = semi + 1;
        }
        filters.push_back(f);
    }
    return filters;
}

// A filter with no patterns, or with "*" or "*.*", matches everything. "*.ext" needs a name longer
// than ".ext" that ends with it, ignoring case, so a file named just ".dat" fails "*.dat". Any
// other pattern must equal the whole name, ignoring case.
bool filterMatches(const FileFilter& filter, const std::string& fileName) {
    if (filter.patterns.empty()) return true;
    for (const std::string& p : filter.patterns) {
        if (p == "*" || p == "*.*") return true;
        if (p.rfind("*.", 0) == 0) {
            const std::string ext = p.substr(1);  // ".dat"
            if (fileName.size() > ext.size() &&
                lower(fileName.substr(fileName.size() - ext.size())) == lower(ext))
                return true;
        } else if (lower(p) == lower(fileName)) {
            return true;
        }
    }
    return false;
}

std::string withDefaultExtension(const std::string& path, const FilePromptRequest& request,
                                 int filterIndex) {
    // Only saves gain an extension. Empty paths and folder paths ending in '/' pass through
    // unchanged.
    if (request.mode != FilePromptMode::Save || path.empty() || path.back() == '/') return path;
    const fs::path p(path);
    // A name that already has an extension or starts with a dot stays as typed. Under a "*.dat"
    // filter, "level" becomes "level.dat".
    if (p.has_extension() || p.filename().string().front() == '.') return path;
    // The chosen filter's first plain "*.ext", else the first filter's.
    auto extensionOf = [](const FileFilter& f) -> std::string {
        for (const std::string& pat : f.patterns)
            if (pat.rfind("*.", 0) == 0 && pat != "*.*") return pat.substr(1);
        return {};
    };
    std::string ext;
    if (filterIndex >= 0 && filterIndex < static_cast<int>(request.filters.size()))
        ext = extensionOf(request.filters[filterIndex]);
    // Falls back to the first filter. When neither filter yields an extension, ext stays empty and
    // the path is unchanged.
    if (ext.empty() && !request.filters.empty()) ext = extensionOf(request.filters.front());
    return path + ext;
}

FilePrompt::FilePrompt(FilePromptRequest request) : request_(std::move(request)) {
    // An empty filter list gets one "All Files" entry, so request_.filters[filterIndex_] always
    // has an element to read.
    if (request_.filters.empty()) request_.filters.push_back({"All Files", {"*.*"}});
    // A folder that does not exist (yet) starts the prompt in its nearest
    // existing parent, else in the working directory.
    std::string start = request_.folder.empty() ? std::string(".") : request_.folder;
    std::error_code ec;
    // Walks up to the nearest existing folder: from "levels/new/", where only "levels" exists, it
    // tries "levels/new" and then settles on "levels". A root whose parent is itself, or a
    // relative path that runs out, ends at ".".
    while (!fs::is_directory(expandHome(start), ec)) {
        const fs::path parent = fs::path(start).parent_path();
        if (parent.empty() || parent == fs::path(start)) {
            start = ".";
            break;
        }
        start = parent.string();
    }
    // The field ends in '/', so the name part starts empty and the whole folder is listed.
    if (start.back() != '/') start += '/';
    field_ = beforeControl(start);
    refresh();
}

void FilePrompt::setField(const std::string& text) {
    field_ = beforeControl(text);
    // This call only raises the warning. message_ is cleared elsewhere, by submit, typing or
    // backspace.
    if (field_.size() < text.size()) message_ = kNoControlMessage;
    // The selection and scroll are reset because the listing they index is rebuilt.
    selection_ = -1;
    top_ = 0;
    refresh();
}

// The field up to and including its last '/': "maps/1-" gives "maps/", and namePart gives "1-".
// With no slash, the folder is empty and the whole field is the name.
std::string FilePrompt::folderPart() const {
    const size_t slash = field_.rfind('/');
    return slash == std::string::npos ? std::string() : field_.substr(0, slash + 1);
}

std::string FilePrompt::namePart() const {
    const size_t slash = field_.rfind('/');
    return slash == std::string::npos ? field_ : field_.substr(slash + 1);
}

void FilePrompt::refresh() {
    entries_.clear();
    const std::string folder = folderPart();
    const std::string prefix = namePart();
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(expandHome(folder));
    std::error_code ec;
    // A folder that does not exist leaves the list empty with nothing chosen, and the draw shows
    // "(NO MATCHING FILES)".
    if (!fs::is_directory(dir, ec)) {
        selection_ = -1;
        return;
    }
    // ".." is offered only when the name part is empty and the folder is not the filesystem root.
    if (fs::absolute(dir, ec).lexically_normal() != fs::path("/") && prefix.empty())
        entries_.push_back({"..", true});
    std::vector<Entry> folders, files;
    const FileFilter& filter = request_.filters[filterIndex_];
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    // Iteration stops at the first error and keeps whatever was collected so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Dot-names are hidden unless the typed name itself starts with a dot.
        if (name.empty() || (name[0] == '.' && (prefix.empty() || prefix[0] != '.'))) continue;
        if (!startsWithNoCase(name, prefix)) continue;
        std::error_code typeEc;
        // Folders are listed whatever the filter says; files appear only when the current filter
        // matches. A failed type query counts as not a folder.
        if (it->is_directory(typeEc))
            folders.push_back({name, true});
        else if (filterMatches(filter, name))
            files.push_back({name, false});
    }
    // Sorting ignores case first and uses byte order only to break ties, so "Map" comes before
    // "map".
    auto byName = [](const Entry& a, const Entry& b) {
        const std::string la = lower(a.name), lb = lower(b.name);
        return la != lb ? la < lb : a.name < b.name;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // The resulting order is ".." first, then folders, then files.
    entries_.insert(entries_.end(), folders.begin(), folders.end());
    entries_.insert(entries_.end(), files.begin(), files.end());
    // The selection is pulled into the new list. top is clamped so the last page stays full when
    // possible: with 20 entries, top is at most 5.
    if (selection_ >= static_cast<int>(entries_.size())) selection_ = static_cast<int>(entries_.size()) - 1;
    top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(entries_.size()) - kRows));
}

void FilePrompt::accept(const std::string& path) {
    result_ = path;
    state_ = State::Accepted;
}

void FilePrompt::cancel() {
    result_.clear();
    state_ = State::Cancelled;
}

// Any old message is cleared on each submit, and an empty submission does nothing.
void FilePrompt::submit(const std::string& typed) {
    message_.clear();
    if (typed.empty()) return;
    std::error_code ec;
    // A folder's name as typed enters the folder; only then may a save's
    // default extension make it a file name (which may name a folder too).
    for (const std::string& candidate : {typed, withDefaultExtension(typed, request_, filterIndex_)}) {
        if (fs::is_directory(expandHome(candidate), ec)) {
            setField(candidate.back() == '/' ? candidate : candidate + "/");
            return;
        }
    }
    const std::string path = withDefaultExtension(typed, request_, filterIndex_);
    const std::string real = expandHome(path);
    // A trailing '/' that is not a folder cannot name a file.
    if (path.back() == '/') {
        message_ = "FOLDER NOT FOUND";
        return;
    }
    const fs::path parent = fs::path(real).parent_path();
    // An empty parent means a bare name in the working directory, which is allowed.
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        message_ = "FOLDER NOT FOUND: " + parent.string();
        return;
    }
    const bool exists = fs::exists(real, ec);
    if (request_.mode == FilePromptMode::Open) {
        if (!exists) {
            message_ = "FILE NOT FOUND: " + fs::path(path).filename().string();
            return;
        }
        // The accepted path has "~" already expanded.
        accept(real);
        return;
    }
    // Saving over an existing path asks first, with KEEP as the starting choice.
    if (exists) {
        confirming_ = true;
        confirmYes_ = false;
        pendingPath_ = real;
        return;
    }
    accept(real);
}

void FilePrompt::activateSelection() {
    // With no row chosen, the typed field is submitted.
    if (selection_ < 0 || selection_ >= static_cast<int>(entries_.size())) {
        submit(field_);
        return;
    }
    const Entry& e = entries_[selection_];
    if (e.name == "..") {
        // "maps/levels/" plus ".." normalises to "maps/". "maps/.." normalises to ".", which
        // becomes "./". An empty folder part gives "./..", which becomes "../".
        std::string up = fs::path(folderPart().empty() ? std::string("./..") : folderPart() + "..")
                             .lexically_normal()
                             .string();
        if (up.empty() || up == ".") up = "./";
        if (up.back() != '/') up += '/';
        setField(up);
        return;
    }
    const std::string path = folderPart() + e.name;
    if (e.folder) {
        setField(path + "/");
        return;
    }
    submit(path);
}

// With a row chosen, Tab fills the field with that row; ".." is never completed this way. With no
// row chosen, the field is extended to the longest common start of the listed names, each folder
// carrying its '/'. That comparison is case-sensitive: from "lev", "level1.dat" and "level2.dat"
// give "level".
void FilePrompt::complete() {
    if (selection_ >= 0 && selection_ < static_cast<int>(entries_.size())) {
        const Entry& e = entries_[selection_];
        if (e.name != "..") completeTo(folderPart() + e.name + (e.folder ? "/" : ""));
        return;
    }
    // The longest common start of the listed names.
    std::string common;
    bool first = true;
    for (const Entry& e : entries_) {
        if (e.name == "..") continue;
        const std::string n = e.name + (e.folder ? "/" : "");
        if (first) {
            common = n;
            first = false;
            continue;
        }
        size_t k = 0;
        while (k < common.size() && k < n.size() && common[k] == n[k]) ++k;
        common.resize(k);
    }
    // The field is changed only when the common start adds something to what is typed.
    if (!first && common.size() > namePart().size()) completeTo(folderPart() + common);
}

void FilePrompt::completeTo(const std::string& text) {
    // Stopped at a control character where the field already ends, the
    // field and the chosen row stay as they are.
    if (beforeControl(text) == field_) {
        message_ = kNoControlMessage;
        return;
    }
    setField(text);
}

void FilePrompt::moveSelection(int delta) {
    const int count = static_cast<int>(entries_.size());
    if (count == 0) {
        selection_ = -1;
        return;
    }
    // Selection -1 means the path field has focus, so Up from row 0 returns to the field. The
    // scroll keeps the chosen row among the 15 shown: choosing row 20 with top at 0 sets top to 6.
    selection_ = std::clamp(selection_ + delta, -1, count - 1);
    if (selection_ >= 0) {
        if (selection_ < top_) top_ = selection_;
        if (selection_ >= top_ + kRows) top_ = selection_ - kRows + 1;
    }
}

void FilePrompt::nextFilter() {
    // The index wraps, so with three filters, index 2 is followed by 0.
    filterIndex_ = (filterIndex_ + 1) % static_cast<int>(request_.filters.size());
    selection_ = -1;
    top_ = 0;
    refresh();
}

int FilePrompt::rowAt(int x, int y) const {
    if (!inside(x, y, kListX, kListY, kListW, kRows * kRowH)) return -1;
    // With top at 4, a click at y 260 gives (260-228)/16 = 2, which is row 6.
    const int row = top_ + (y - kListY) / kRowH;
    return row < static_cast<int>(entries_.size()) ? row : -1;
}

void FilePrompt::handleConfirmEvent(const SDL_Event& e) {
    auto answer = [this](bool yes) {
        confirming_ = false;
        if (yes) accept(pendingPath_);
    };
    // Y and N come as text so that the typed letter cannot also reach the
    // path field once the question is gone.
    if (e.type == SDL_TEXTINPUT) {
        // Only a single-character text event counts as an answer; longer text is ignored.
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(e.text.text[0])));
        if (c == 'y' && e.text.text[1] == 0) answer(true);
        if (c == 'n' && e.text.text[1] == 0) answer(false);
    } else if (e.type == SDL_KEYDOWN) {
        switch (e.key.keysym.sym) {
            case SDLK_ESCAPE: answer(false); break;
            case SDLK_LEFT:
            case SDLK_RIGHT:
            // Left, Right and Tab all swap the highlight between the two buttons.
            case SDLK_TAB: confirmYes_ = !confirmYes_; break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: answer(confirmYes_); break;
            default: break;
        }
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        if (inside(e.button.x, e.button.y, kYesX, kAskButtonsY, kAskButtonW, kAskButtonH)) answer(true);
        if (inside(e.button.x, e.button.y, kNoX, kAskButtonsY, kAskButtonW, kAskButtonH)) answer(false);
    }
}

void FilePrompt::handleEvent(const SDL_Event& e) {
    // Once the prompt is accepted or cancelled, events are ignored.
    if (state_ != State::Open) return;
    if (e.type == SDL_QUIT) {
        // A quit cancels the prompt and is remembered, so runFilePrompt can pass it on to
        // endModal.
        quitRequested_ = true;
        cancel();
        return;
    }
    // The mouse position is tracked before the question check, so hover highlighting stays current
    // while the question is shown.
    if (e.type == SDL_MOUSEMOTION) {
        mouseX_ = e.motion.x;
        mouseY_ = e.motion.y;
    } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        mouseX_ = e.button.x;
        mouseY_ = e.button.y;
    }
    if (confirming_) {
        handleConfirmEvent(e);
        return;
    }
    switch (e.type) {
        case SDL_TEXTINPUT: {
            std::string text;
            // Control bytes are dropped from typed text before it reaches the field.
            for (const char* p = e.text.text; *p; ++p)
                if (!isControl(*p)) text += *p;
            if (text.empty()) break;
            message_.clear();
            setField(field_ + text);
            break;
        }
        case SDL_KEYDOWN: {
            const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE: cancel(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: activateSelection(); break;
                case SDLK_BACKSPACE:
                    if (field_.empty()) break;
                    if (ctrl) {
                        // Back to the previous folder separator.
                        std::string f = field_;
                        if (f.back() == '/') f.pop_back();
                        const size_t slash = f.rfind('/');
                        setField(slash == std::string::npos ? std::string() : f.substr(0, slash + 1));
                    } else {
                        std::string f = field_;
                        // One UTF-8 character: its continuation bytes go with it.
                        while (!f.empty() && (static_cast<unsigned char>(f.back()) & 0xC0) == 0x80)
                            f.pop_back();
                        if (!f.empty()) f.pop_back();
                        setField(f);
                    }
                    message_.clear();
                    break;
                case SDLK_UP: moveSelection(-1); break;
                case SDLK_DOWN: moveSelection(1); break;
                case SDLK_PAGEUP: moveSelection(-kRows); break;
                case SDLK_PAGEDOWN: moveSelection(kRows); break;
                case SDLK_TAB: complete(); break;
                case SDLK_F3: nextFilter(); break;
                case SDLK_f:
                    if (ctrl) nextFilter();
                    break;
                default: break;
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            // The wheel scrolls three rows per notch. A positive y (upward) lowers top.
            top_ = std::clamp(top_ - 3 * e.wheel.y, 0,
                              std::max(0, static_cast<int>(entries_.size()) - kRows));
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            const int x = e.button.x, y = e.button.y;
            const int row = rowAt(x, y);
            if (row >= 0) {
                // A second click on the chosen row, or a double click, opens that row; a first
                // single click only selects it.
                if (row == selection_ || e.button.clicks >= 2) {
                    selection_ = row;
                    activateSelection();
                } else {
                    selection_ = row;
                }
            } else if (inside(x, y, kOkX, kButtonsY, kButtonW, kButtonH)) {
                activateSelection();
            } else if (inside(x, y, kCancelX, kButtonsY, kButtonW, kButtonH)) {
                cancel();
            } else if (inside(x, y, kListX, kFilterY, kListW, 18)) {
                nextFilter();
            }
            break;
        }
        default: break;
    }
}

void FilePrompt::draw(SDL_Renderer* r) const {
    drawDialogFrame(r, kBoxX, kBoxY, kBoxW, kBoxH, request_.title);

    // Path field: the field keeps the end of a long path in view.
    uiDrawTextField(r, kBoxX + 12, kBoxY + 30, kBoxW - 24, "PATH:", field_, !confirming_ && selection_ < 0);

    // Filter row.
    const FileFilter& filter = request_.filters[filterIndex_];
    std::string patterns;
    for (const std::string& p : filter.patterns) patterns += (patterns.empty() ? "" : " ") + p;
    const bool filterHover = inside(mouseX_, mouseY_, kListX, kFilterY, kListW, 18);
    uiFillRect(r, kListX, kFilterY, kListW, 18, filterHover ? uicolor::kRaised : uicolor::kIdleRow);
    uiDrawRectOutline(r, kListX, kFilterY, kListW, 18, uicolor::kEdge);
    uiDrawText(r, "TYPE:", kListX + 6, kFilterY + 6, uicolor::kLabel);
    uiDrawText(r, filter.name + " (" + patterns + ")", kListX + 42, kFilterY + 6, uicolor::kText);
    if (request_.filters.size() > 1)
        uiDrawText(r, "F3 NEXT", kListX + kListW - 48, kFilterY + 6, uicolor::kLabel);

    // The list.
    uiFillRect(r, kListX, kListY, kListW, kRows * kRowH, packColor(28, 12, 4));
    uiDrawRectOutline(r, kListX - 1, kListY - 1, kListW + 2, kRows * kRowH + 2, packColor(85, 51, 17));
    const int hoverRow = rowAt(mouseX_, mouseY_);
    for (int i = 0; i < kRows && top_ + i < static_cast<int>(entries_.size()); ++i) {
        const int index = top_ + i;
        const Entry& e = entries_[index];
        const int y = kListY + i * kRowH;
        if (index == selection_) {
            uiFillRect(r, kListX, y, kListW, kRowH, uicolor::kRaised);
            uiDrawRectOutline(r, kListX, y, kListW, kRowH, uicolor::kAccent);
        } else if (index == hoverRow) {
            uiFillRect(r, kListX, y, kListW, kRowH, uicolor::kIdleRow);
        }
        if (e.folder) {
            uiDrawText(r, "<DIR>", kListX + 6, y + 5, uicolor::kLabel);
            uiDrawText(r, e.name == ".." ? "../  (UP)" : e.name + "/", kListX + 48, y + 5, uicolor::kTitle);
        } else {
            uiDrawText(r, e.name, kListX + 48, y + 5, index == selection_ ? uicolor::kAccent : uicolor::kText);
        }
    }
    const int count = static_cast<int>(entries_.size());
    if (count > kRows) {
        const int trackH = kRows * kRowH;
        // The thumb's height is proportional and at least 12 px. With 30 entries it is 240*15/30 =
        // 120, and at top 15 it sits at y 228 + 120 = 348.
        const int thumbH = std::max(12, trackH * kRows / count);
        const int thumbY = kListY + (trackH - thumbH) * top_ / (count - kRows);
        uiFillRect(r, kListX + kListW - 5, kListY, 4, trackH, packColor(24, 10, 4));
        uiFillRect(r, kListX + kListW - 5, thumbY, 4, thumbH, packColor(153, 85, 34));
    }
    if (count == 0)
        uiDrawText(r, "(NO MATCHING FILES)", kListX + 48, kListY + 5, uicolor::kLabel);

    // Message and key help.
    if (!message_.empty()) uiDrawText(r, message_, kListX, kBoxY + 342, uicolor::kWarn);
    uiDrawText(r, "UP/DOWN CHOOSE  TAB COMPLETE  ENTER OK  ESC CANCEL", kListX, kBoxY + 362,
               uicolor::kLabel);

    const bool okHover = inside(mouseX_, mouseY_, kOkX, kButtonsY, kButtonW, kButtonH);
    const bool cancelHover = inside(mouseX_, mouseY_, kCancelX, kButtonsY, kButtonW, kButtonH);
    uiDrawButton(r, kOkX, kButtonsY, kButtonW, kButtonH,
                 request_.mode == FilePromptMode::Save ? "SAVE" : "OPEN", true,
                 okHover ? packColor(255, 187, 34) : packColor(68, 187, 68));
    uiDrawButton(r, kCancelX, kButtonsY, kButtonW, kButtonH, "CANCEL", cancelHover, packColor(255, 68, 68));

    if (confirming_) {
        // A translucent fill dims the prompt behind the question.
        uiFillRect(r, kBoxX, kBoxY, kBoxW, kBoxH, packColor(0, 0, 0, 120));
        drawDialogFrame(r, kAskX, kAskY, kAskW, kAskH, "Confirm Save");
        std::string name = fs::path(pendingPath_).filename().string();
        // Names longer than 40 bytes are cut to 38 bytes and "..".
        if (name.size() > 40) name = name.substr(0, 38) + "..";
        const std::string line1 = name + " already exists.";
        const std::string line2 = "Replace it?";
        uiDrawText(r, line1, kAskX + (kAskW - uiTextWidth(line1)) / 2, kAskY + 36, uicolor::kText);
        uiDrawText(r, line2, kAskX + (kAskW - uiTextWidth(line2)) / 2, kAskY + 52, uicolor::kText);
        uiDrawButton(r, kYesX, kAskButtonsY, kAskButtonW, kAskButtonH, "REPLACE (Y)", confirmYes_,
                     packColor(255, 85, 68));
        uiDrawButton(r, kNoX, kAskButtonsY, kAskButtonW, kAskButtonH, "KEEP (N)", !confirmYes_,
                     packColor(68, 187, 68));
    }
}

const FilePromptRequest& lastFilePromptRequest() { return lastRequest(); }

std::string runFilePrompt(SDL_Renderer* renderer, const FilePromptRequest& request,
                          const std::function<void()>& backdrop) {
    lastRequest() = request;
    std::string result;
    bool quit = false;
    // When the script variable is set, no window is shown. The next line is used, with an empty
    // line or "<cancel>" giving "". A save answer gets the first filter's default extension.
    if (const char* script = std::getenv(kFilePromptScriptVar)) {
        std::string answer = nextScriptedAnswer(script);
        if (!answer.empty() && answer != "<cancel>") result = withDefaultExtension(answer, request, 0);
    } else {
        // Text input is started for the prompt and stopped afterwards only if it was not already
        // active.
        const bool hadTextInput = SDL_IsTextInputActive() == SDL_TRUE;
        SDL_StartTextInput();
        FilePrompt prompt(request);
        runModal(
            renderer, backdrop, [&] { return prompt.state() == FilePrompt::State::Open; },
            [&](const SDL_Event& e) { prompt.handleEvent(e); }, [&] { prompt.draw(renderer); });
        if (!hadTextInput) SDL_StopTextInput();
        quit = prompt.quitRequested();
        if (prompt.state() == FilePrompt::State::Accepted) result = prompt.result();
    }
    endModal(quit);  // nothing typed or clicked while it was open reaches the caller
    return result;
}

// Consumes one scripted line the same way. Returns false only when the variable is unset.
bool takeScriptedAnswer(std::string& answer) {
    const char* script = std::getenv(kFilePromptScriptVar);
    if (!script) return false;
    answer = nextScriptedAnswer(script);
    return true;
}
