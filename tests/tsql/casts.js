// Usage: node casts.js <statement log> <schema file>...
// Fails when a statement casts a text column to a number or a date with CAST or CONVERT, or
// compares it with a number, which converts it in the same way. The server may convert a row before
// it tests the conditions that would have left the row out, so a column that can hold other texts
// is converted with TRY_CAST, which gives null where CAST fails.
const fs = require("fs");

const [log, ...schema] = process.argv.slice(2);
const sent = fs.readFileSync(log, "latin1").split("\0").slice(0, -1);
if (sent.length === 0) throw new Error("the log holds no statement");

// The names of the columns that hold texts, in any table.
const textColumns = new Set();
for (const file of schema) {
  for (const [, name] of fs.readFileSync(file, "latin1").matchAll(/^\s*\[?(\w+)\]?\s+n?(?:var)?char\b/gim))
    textColumns.add(name.toLowerCase());
}
if (!textColumns.has("parametervalue")) throw new Error("the schema has no text columns");

const withoutLiterals = (sql) => sql.replace(/'(?:[^']|'')*'/g, "''").replace(/--[^\n]*/g, "");

// The text between an opening parenthesis and its partner.
function inside(sql, open) {
  let depth = 0;
  for (let i = open; i < sql.length; ++i) {
    if (sql[i] === "(") ++depth;
    if (sql[i] === ")" && --depth === 0) return sql.slice(open + 1, i);
  }
  return sql.slice(open + 1);
}

// The casts of a statement as [value, type], CONVERT's first argument being its type.
function* conversions(sql) {
  for (const call of sql.matchAll(/(?<![\w.])(CAST|CONVERT)\s*\(/gi)) {
    const args = inside(sql, call.index + call[0].length - 1);
    if (call[1].toUpperCase() === "CAST") {
      const as = [...args.matchAll(/\bAS\s+(\w+)/gi)].pop();
      if (as) yield [args.slice(0, as.index), as[1]];
    } else {
      const comma = args.indexOf(",");
      if (comma > 0) yield [args.slice(comma + 1), args.slice(0, comma).trim().split(/\W/)[0]];
    }
  }
}

const isText = (type) => /^n?(var)?char$/i.test(type);
const textColumnIn = (value) =>
  [...value.matchAll(/(?<![@\w])(?:\w+\.)?\[?(\w+)\]?(?!\s*\()/g)]
    .map((m) => m[1])
    .find((name) => textColumns.has(name.toLowerCase()));

// A text column compared with a number is converted as by CAST, since a number ranks higher than a
// text: "p.ParameterValue = 5", "5 < p.ParameterValue", "p.ParameterValue IN (5, 6)".
function* comparisonsWithNumbers(sql) {
  const column = String.raw`(?:\w+\.)?\[?(\w+)\]?`;
  const operator = String.raw`(?:=|<>|!=|<=|>=|<|>)`;
  const patterns = [
    new RegExp(String.raw`(?<![@\w.])${column}\s*${operator}\s*-?\d`, "g"),
    new RegExp(String.raw`(?<![\w.])-?\d+\s*${operator}\s*${column}(?![\w(])`, "g"),
    new RegExp(String.raw`(?<![@\w.])${column}\s+(?:NOT\s+)?IN\s*\(\s*-?\d`, "gi"),
  ];
  for (const pattern of patterns)
    for (const match of sql.matchAll(pattern))
      if (textColumns.has(match[1].toLowerCase())) yield [match[0], match[1]];
}
if ([...comparisonsWithNumbers("WHERE p.ParameterValue = 5")].length !== 1)
  throw new Error("a comparison of a text column with a number goes unseen");

const shapes = new Set();
let unguarded = 0;
for (const sql of sent) {
  const plain = withoutLiterals(sql);
  for (const [value, type] of conversions(plain)) {
    const column = textColumnIn(value);
    if (isText(type) || column === undefined) continue;
    const shape = `${value.replace(/\s+/g, " ").trim()} AS ${type}`;
    if (shapes.has(shape)) continue;
    shapes.add(shape);
    ++unguarded;
    console.error(`the text column ${column} is cast without TRY_CAST: CAST(${shape}) in:\n${sql.slice(0, 2000)}\n`);
  }
  for (const [comparison, column] of comparisonsWithNumbers(plain)) {
    const shape = comparison.replace(/\s+/g, " ");
    if (shapes.has(shape)) continue;
    shapes.add(shape);
    ++unguarded;
    console.error(`the text column ${column} is compared with a number: ${shape} in:\n${sql.slice(0, 2000)}\n`);
  }
}
console.log(`${sent.length} statements: ${unguarded} casts of a text column without TRY_CAST`);
process.exitCode = unguarded === 0 ? 0 : 1;
