#!/usr/bin/env python3
"""Prints the C and C++ source files of the engine's library targets, read from BUILD.gn files.

Only what the Windows engine build needs of the build language is understood: targets with a
block, "if"/"else" with boolean conditions over a fixed set of build arguments, and list
assignments of "sources". Test, fuzzer and embedder targets are left out.

usage: gn_sources.py ENGINE_DIR CHROMIUM_DIR BUILD.gn[:TARGET,...]...
  (paths relative to ENGINE_DIR; with targets named, only those of that file are read)
"""
import os
import re
import sys

# The build arguments of a Windows build without V8, XFA and Skia, with the AGG renderer.
ARGS = {
    "is_win": True, "is_posix": False, "is_linux": False, "is_chromeos": False, "is_mac": False,
    "is_android": False, "is_ios": False, "is_clang": False, "is_component_build": False,
    "build_with_chromium": False, "pdf_enable_v8": False, "pdf_enable_xfa": False,
    "pdf_enable_xfa_bmp": False, "pdf_enable_xfa_gif": False, "pdf_enable_xfa_png": False,
    "pdf_enable_xfa_tiff": False, "pdf_use_skia": False, "pdf_use_agg": True,
    "pdf_use_partition_alloc": False, "pdf_enable_fontations": False, "pdf_enable_rust_png": False,
    "pdf_bundle_freetype": True, "use_system_freetype": False, "use_system_lcms2": False,
    "use_system_libjpeg": True, "use_libjpeg_turbo": False, "use_system_libopenjpeg2": True,
    "use_system_libpng": True, "use_system_libtiff": False, "use_system_zlib": True,
    "pdf_is_complete_lib": False, "pdf_skia_font_manager_target": "",
}
SKIPPED_TARGETS = re.compile(r"test|fuzz|embedder")
TOKEN = re.compile(r'\s*(?:#[^\n]*\n|("(?:\\.|[^"\\])*")|(\+=|-=|==|!=|&&|\|\||[{}()\[\],=!.])|([A-Za-z_][A-Za-z0-9_]*)|(-?\d+))', re.S)


def tokens(text):
    pos, out = 0, []
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m:
            if text[pos:].strip() == "":
                break
            raise SyntaxError("cannot read at: " + text[pos:pos + 40])
        pos = m.end()
        if m.group(1):
            out.append(("str", m.group(1)[1:-1]))
        elif m.group(2):
            out.append(("op", m.group(2)))
        elif m.group(3):
            out.append(("id", m.group(3)))
        elif m.group(4):
            out.append(("num", int(m.group(4))))
    return out


class Reader:
    def __init__(self, toks, only=None):
        self.t, self.i, self.only = toks, 0, only

    def peek(self, k=0):
        return self.t[self.i + k] if self.i + k < len(self.t) else ("eof", None)

    def take(self, value=None):
        tok = self.peek()
        if value is not None and tok[1] != value:
            raise SyntaxError(f"expected {value}, found {tok}")
        self.i += 1
        return tok

    # Expressions: lists and strings as values, booleans for conditions.
    def expr(self):
        left = self.and_expr()
        while self.peek()[1] == "||":
            self.take()
            right = self.and_expr()
            left = bool(left) or bool(right)
        return left

    def and_expr(self):
        left = self.cmp_expr()
        while self.peek()[1] == "&&":
            self.take()
            right = self.cmp_expr()
            left = bool(left) and bool(right)
        return left

    def cmp_expr(self):
        left = self.unary()
        if self.peek()[1] in ("==", "!="):
            op = self.take()[1]
            right = self.unary()
            return (left == right) if op == "==" else (left != right)
        return left

    def unary(self):
        kind, value = self.peek()
        if value == "!":
            self.take()
            return not self.unary()
        if value == "(":
            self.take()
            v = self.expr()
            self.take(")")
            return v
        if value == "[":
            self.take()
            items = []
            while self.peek()[1] != "]":
                items.append(self.expr())
                if self.peek()[1] == ",":
                    self.take()
            self.take("]")
            return items
        if kind in ("str", "num"):
            self.take()
            return value
        if kind == "id":
            self.take()
            if value in ("true", "false"):
                return value == "true"
            if self.peek()[1] == "(":  # defined(x) and the like
                self.take()
                depth = 1
                while depth:
                    v = self.take()[1]
                    depth += {"(": 1, ")": -1}.get(v, 0)
                return False
            while self.peek()[1] == ".":
                self.take()
                self.take()
            return ARGS.get(value, False)
        raise SyntaxError(f"unexpected {self.peek()}")

    def skip_block(self):
        self.take("{")
        depth = 1
        while depth:
            v = self.take()[1]
            depth += {"{": 1, "}": -1}.get(v, 0)

    # Statements; sources found in live branches of kept targets go to out.
    def block(self, target, out):
        while self.peek()[1] not in ("}", None):
            self.statement(target, out)

    def statement(self, target, out):
        kind, value = self.take()
        if kind != "id":
            raise SyntaxError(f"statement starts with {value}")
        if value == "if":
            self.take("(")
            cond = self.expr()
            self.take(")")
            self.branch(cond, target, out)
            while self.peek()[1] == "else":
                self.take()
                if self.peek()[1] == "if":
                    self.take()
                    self.take("(")
                    c = self.expr()
                    self.take(")")
                    self.branch(c and not cond, target, out)
                    cond = cond or c
                else:
                    self.branch(not cond, target, out)
            return
        nxt = self.peek()[1]
        if nxt == "(":  # a call, with or without a block
            self.take()
            args = []
            while self.peek()[1] != ")":
                args.append(self.expr())
                if self.peek()[1] == ",":
                    self.take()
            self.take(")")
            if self.peek()[1] == "{":
                name = args[0] if args and isinstance(args[0], str) else ""
                kept = value in ("source_set", "static_library", "component", "jumbo_source_set") \
                    and not SKIPPED_TARGETS.search(name) \
                    and (self.only is None or name in self.only)
                if kept:
                    self.take("{")
                    self.block(name, out)
                    self.take("}")
                else:
                    self.skip_block()
            return
        while self.peek()[1] == ".":
            self.take()
            self.take()
        op = self.take()[1]
        if self.peek()[1] == "{":  # a scope value
            self.skip_block()
            return
        v = self.expr()
        if target is not None and value == "sources" and op in ("=", "+="):
            out.extend(x for x in v if isinstance(x, str))

    def branch(self, live, target, out):
        if live:
            self.take("{")
            self.block(target, out)
            self.take("}")
        else:
            self.skip_block()


def main():
    engine, chromium, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    seen = set()
    for arg in files:
        f, _, targets = arg.partition(":")
        base = os.path.dirname(f)
        out = []
        only = set(targets.split(",")) if targets else None
        r = Reader(tokens(open(os.path.join(engine, f), encoding="utf-8").read()), only)
        r.block(None, out)
        for s in out:
            if not s.endswith((".c", ".cc", ".cpp")):
                continue
            if s.startswith("//"):
                path = os.path.join(chromium, s[2:])
            else:
                path = os.path.normpath(os.path.join(engine, base, s))
            if path not in seen:
                seen.add(path)
                print(path)


if __name__ == "__main__":
    main()
