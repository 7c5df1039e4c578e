"""A word bank's data file: reading, checking and writing.

One entry a line: chapter, slot, word and meaning, split by tabs. Word and meaning
are JSON strings, so blanks at either end, tabs and quotes stay visible and exact,
and a JSON string holds no raw tab, so the split is never ambiguous. Lines starting
with '#' and empty lines are comments. Entries stand in ascending order of chapter
and slot, each slot once: a diff then shows a revised entry as one changed line.
"""

import json
import os
import re
import tempfile
from dataclasses import dataclass

HEADER = ("# One entry a line: chapter, slot, word, meaning, split by tabs;"
          " word and meaning are JSON strings.\n")

_NUMBER = re.compile(r"[0-9]+")


class DataError(Exception):
    """A fault in a data file, named by file and line as a compiler would."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


@dataclass(frozen=True)
class Entry:
    chapter: int
    slot: int
    word: str
    meaning: str


def read_entries(path, chapters=None, columns=None):
    """Reads every entry of a data file; with a bank's shape, also checks that each
    entry lies inside the table (chapters 1 to chapters, slots 0 to columns - 1)."""
    try:
        with open(path, "rb") as stream:
            raw_lines = stream.read().split(b"\n")
    except OSError as error:
        raise DataError(path, 0, f"cannot read the data file: {error.strerror}") from None
    if raw_lines and raw_lines[-1] == b"":
        raw_lines.pop()

    entries = []
    for number, raw in enumerate(raw_lines, start=1):
        try:
            line = raw.decode("utf-8")
        except UnicodeDecodeError:
            raise DataError(path, number, "not UTF-8 text") from None
        if line == "" or line.startswith("#"):
            continue
        entry = _parse_line(line, lambda message: DataError(path, number, message))
        if chapters is not None and not 1 <= entry.chapter <= chapters:
            raise DataError(path, number, f"chapter {entry.chapter} outside 1 to {chapters}")
        if columns is not None and entry.slot >= columns:
            raise DataError(path, number, f"slot {entry.slot} outside 0 to {columns - 1}")
        if entries and (entry.chapter, entry.slot) <= (entries[-1].chapter, entries[-1].slot):
            raise DataError(path, number, f"chapter {entry.chapter} slot {entry.slot} is out of "
                            "order or stands twice (entries go by ascending chapter and slot)")
        entries.append(entry)
    return entries


def _parse_line(line, fault):
    fields = line.split("\t")
    if len(fields) != 4:
        raise fault(f"{len(fields)} tab-separated fields where chapter, slot, word and meaning belong")
    chapter, slot = (_parse_number(field, name, fault) for field, name in zip(fields, ("chapter", "slot")))
    word, meaning = (_parse_text(field, name, fault) for field, name in zip(fields[2:], ("word", "meaning")))
    return Entry(chapter, slot, word, meaning)


def _parse_number(field, name, fault):
    if not _NUMBER.fullmatch(field):
        raise fault(f"the {name} {field!r} is not a whole number")
    return int(field)


def _parse_text(field, name, fault):
    # Nothing may stand outside the quotes: a blank there would look like part of the text.
    if len(field) < 2 or field[0] != '"' or field[-1] != '"':
        raise fault(f"the {name} is not a JSON string in double quotes")
    try:
        text = json.loads(field)
    except json.JSONDecodeError as error:
        raise fault(f"the {name} is not a JSON string: {error.msg}") from None
    if "\0" in text:
        raise fault(f"the {name} holds a NUL character")
    try:
        text.encode("utf-8")
    except UnicodeEncodeError:
        raise fault(f"the {name} holds a lone surrogate") from None
    return text


def quote(text):
    """A text as the data file writes it: a JSON string, non-ASCII letters as they are."""
    return json.dumps(text, ensure_ascii=False)


def format_entry(entry):
    return f"{entry.chapter}\t{entry.slot}\t{quote(entry.word)}\t{quote(entry.meaning)}\n"


def write_atomically(path, text):
    """Writes the whole text or nothing: a reader never sees a half-written file."""
    folder = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(handle, "w", encoding="utf-8", newline="\n") as stream:
            stream.write(text)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def write_entries(path, entries):
    write_atomically(path, HEADER + "".join(format_entry(entry) for entry in entries))
