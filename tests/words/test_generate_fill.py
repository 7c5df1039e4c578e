"""The data pipeline: a malformed data file stops the build with its file and line,
and a good one becomes straight-line assignments of exact literals."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
GENERATOR = os.path.join(TOOLS, "generate_fill.py")
HEADER = "# One entry a line.\n"


def run_generator(folder, data_text, digits=1):
    data = os.path.join(folder, "Bank.tsv")
    output = os.path.join(folder, "BankFill.cpp")
    if data_text is not None:
        with open(data, "wb") as stream:
            stream.write(data_text.encode("utf-8") if isinstance(data_text, str) else data_text)
    result = subprocess.run(
        [sys.executable, "-B", GENERATOR, "--data", data, "--class", "Bank", "--header", "words/Bank.h",
         "--chapters", "2", "--columns", "3", "--digits", str(digits), "--output", output],
        capture_output=True, text=True)
    code = open(output, encoding="utf-8").read() if os.path.exists(output) else None
    return result, data, code


class MalformedDataFile(unittest.TestCase):
    CASES = [
        ("three fields", HEADER + '1\t0\t"red"\n', 2, "3 tab-separated fields"),
        ("word not quoted", HEADER + '1\t0\tred\t"[red]红"\n', 2, "word is not a JSON string"),
        ("meaning a number", HEADER + '1\t0\t"red"\t7\n', 2, "meaning is not a JSON string"),
        ("signed slot", HEADER + '1\t-1\t"red"\t"[red]红"\n', 2, "slot '-1' is not a whole number"),
        ("chapter 0", HEADER + '0\t0\t"red"\t"[red]红"\n', 2, "chapter 0 outside 1 to 2"),
        ("chapter past the bank", HEADER + '3\t0\t"red"\t"[red]红"\n', 2, "chapter 3 outside 1 to 2"),
        ("slot past the row", HEADER + '1\t3\t"red"\t"[red]红"\n', 2, "slot 3 outside 0 to 2"),
        ("slot twice", HEADER + '1\t1\t"a"\t"b"\n1\t1\t"c"\t"d"\n', 3, "stands twice"),
        ("out of order", HEADER + '2\t0\t"a"\t"b"\n1\t2\t"c"\t"d"\n', 3, "out of order"),
        ("NUL in a word", HEADER + '1\t0\t"re\\u0000d"\t"b"\n', 2, "NUL character"),
        ("not UTF-8", HEADER.encode() + b'1\t0\t"r\xe9d"\t"b"\n', 2, "not UTF-8 text"),
        ("Windows line end", HEADER + '1\t0\t"red"\t"b"\r\n', 2, "meaning is not a JSON string"),
    ]

    def test_names_file_and_line_and_writes_nothing(self):
        for name, text, line, message in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                result, data, code = run_generator(folder, text)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{data}:{line}: ", result.stderr)
                self.assertIn(message, result.stderr)
                self.assertIsNone(code, "a generated file was left behind")

    def test_missing_file_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            result, data, code = run_generator(folder, None)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(f"{data}:0: cannot read the data file", result.stderr)
            self.assertIsNone(code)


class GeneratedFill(unittest.TestCase):
    def test_exact_texts_become_escaped_literals(self):
        text = HEADER + '1\t0\t"pink "\t"[piŋk] 粉色"\n1\t2\t" a\\tb "\t"say \\"hi\\" \\\\ \\n"\n'
        with tempfile.TemporaryDirectory() as folder:
            result, _, code = run_generator(folder, text)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('wordTable[1][0].word.assign("pink ", 5);\n', code)
        self.assertIn(f'wordTable[1][0].meaning.assign("[piŋk] 粉色", {len("[piŋk] 粉色".encode())});\n', code)
        self.assertIn('wordTable[1][2].word.assign(" a\\011b ", 5);\n', code)
        self.assertIn('wordTable[1][2].meaning.assign("say \\"hi\\" \\\\ \\012", 12);\n', code)

    def test_one_fill_operation_per_chapter_even_when_empty(self):
        with tempfile.TemporaryDirectory() as folder:
            result, _, code = run_generator(folder, HEADER + '2\t1\t"cat"\t"[kæt]猫"\n')
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("void Bank::InitDate()\n{\n    InitDate1();\n    InitDate2();\n}\n", code)
        self.assertIn("void Bank::InitDate1()\n{\n}\n", code)
        self.assertIn('void Bank::InitDate2()\n{\n    wordTable[2][1].word.assign("cat", 3);\n', code)
        for keyword in ("for", "while", "if", "switch"):
            self.assertNotIn(f"{keyword} (", code)

    def test_two_digit_names_and_single_fill(self):
        with tempfile.TemporaryDirectory() as folder:
            _, _, two_digits = run_generator(folder, HEADER, digits=2)
            _, _, single = run_generator(folder, HEADER + '1\t0\t"a"\t"b"\n', digits=0)
        self.assertIn("    InitDate01();\n    InitDate02();\n", two_digits)
        self.assertIn('void Bank::InitDate()\n{\n    wordTable[1][0].word.assign("a", 1);\n', single)
        self.assertNotIn("InitDate1", single)


if __name__ == "__main__":
    unittest.main()
