// Rules of SQL Server that the embedded engine cannot show, checked over the statements that the
// tests saw the library send. Each check gives a list of faults, empty when the statement holds.
"use strict";

// Each literal gives way to its number in quotes, so that no text can pass for SQL.
function masked(sql) {
  const literals = [];
  const text = sql.replace(/'(?:[^']|'')*'/g, (literal) => {
    literals.push(literal.slice(1, -1).replace(/''/g, "'"));
    return `'${literals.length - 1}'`;
  });
  return { text, literals };
}

const tokensOf = (text) => text.match(/'\d+'|[\w@#.\[\]]+|<=|>=|<>|!=|[^\s\w]/g) || [];

const is = (token, word) => token !== undefined && token.toUpperCase() === word;

// Words that begin a statement of their own wherever they stand outside parentheses.
const kStatementWords = new Set(["INSERT", "UPDATE", "DELETE", "IF", "WHILE", "BEGIN", "COMMIT",
  "DECLARE", "EXEC", "EXECUTE", "RETURN", "UNION", "EXCEPT", "INTERSECT"]);

// Whether an ORDER BY belongs to the query that the TOP at `at` opens: the scan stops where the
// query ends, at the parenthesis that closes it or at the next statement.
function topIsOrdered(tokens, at) {
  let depth = 0;
  let cases = 0;
  for (let i = at + 1; i < tokens.length; ++i) {
    const token = tokens[i].toUpperCase();
    if (token === "(") {
      ++depth;
    } else if (token === ")") {
      if (--depth < 0) return false;
    } else if (depth > 0) {
      continue;
    } else if (token === "ORDER" && is(tokens[i + 1], "BY")) {
      return true;
    } else if (token === "CASE") {
      ++cases;
    } else if (token === "END" || token === "ELSE") {
      if (cases === 0) return false;
      if (token === "END") --cases;
    } else if (token === ";" || token === "SELECT" || kStatementWords.has(token)) {
      return false;
    }
  }
  return false;
}

// A TOP without an ORDER BY returns whichever rows the server finds first.
function topWithoutOrderBy(sql) {
  const tokens = tokensOf(masked(sql).text);
  const faults = [];
  tokens.forEach((token, at) => {
    if (is(token, "TOP") && !topIsOrdered(tokens, at)) faults.push("a TOP without ORDER BY");
  });
  return faults;
}

// The forms of a date that the server reads alike under every language of a login.
const kNeutralDate =
  /^(\d{8}( \d{2}:\d{2}(:\d{2}(\.\d{1,3})?)?)?|\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,3})?)?)$/;

// The columns of type datetime in the schema.
function dateColumnsOf(schema) {
  const columns = new Set();
  for (const match of schema.matchAll(/^\s*\[?(\w+)\]?\s+(small)?datetime2?\b/gim))
    columns.add(match[1].toUpperCase());
  return columns;
}

// The items of a list in parentheses that opens at `open`, and the position behind it.
function listAt(tokens, open) {
  const items = [[]];
  let depth = 0;
  for (let i = open; i < tokens.length; ++i) {
    const token = tokens[i];
    if (token === "(" && depth++ === 0) continue;
    if (token === ")" && --depth === 0) return { items, end: i + 1 };
    if (token === "," && depth === 1) items.push([]);
    else items[items.length - 1].push(token);
  }
  return { items, end: tokens.length };
}

// A text that reaches a datetime column in a form other than the neutral ones is read under the
// login's date format: "05.03.2012" is the 3rd of May under an English login.
function dateSentAsText(sql, dateColumns) {
  const { text, literals } = masked(sql);
  const tokens = tokensOf(text);
  const faults = [];
  const check = (token) => {
    const literal = /^'(\d+)'$/.exec(token || "");
    if (literal && !kNeutralDate.test(literals[literal[1]]))
      faults.push(`the date '${literals[literal[1]]}' is sent as text`);
  };
  const isDateColumn = (token) =>
    token !== undefined && dateColumns.has(token.replace(/[\[\]]/g, "").split(".").pop().toUpperCase());

  for (let i = 0; i < tokens.length; ++i) {
    // INSERT INTO table (columns) VALUES (values), ...
    if (is(tokens[i], "INSERT") && is(tokens[i + 1], "INTO") && tokens[i + 3] === "(") {
      const columns = listAt(tokens, i + 3);
      if (!is(tokens[columns.end], "VALUES")) continue;
      for (let open = columns.end + 1; tokens[open] === "("; open += 1) {
        const values = listAt(tokens, open);
        columns.items.forEach((column, n) => {
          if (isDateColumn(column[0]) && values.items[n]?.length === 1) check(values.items[n][0]);
        });
        open = values.end;
        if (tokens[open] !== ",") break;
      }
    }
    // A comparison or an assignment.
    if (/^(=|<|>|<>|!=|<=|>=)$/.test(tokens[i])) {
      if (isDateColumn(tokens[i - 1])) check(tokens[i + 1]);
      if (isDateColumn(tokens[i + 1])) check(tokens[i - 1]);
    }
    // CAST('...' AS datetime), and CONVERT(datetime, '...') without a style.
    if (is(tokens[i], "CAST") && tokens[i + 1] === "(" && is(tokens[i + 3], "AS") &&
        /datetime/i.test(tokens[i + 4] || ""))
      check(tokens[i + 2]);
    if (is(tokens[i], "CONVERT") && tokens[i + 1] === "(" && /datetime/i.test(tokens[i + 2] || "") &&
        tokens[i + 3] === "," && tokens[i + 5] === ")")
      check(tokens[i + 4]);
  }
  return faults;
}

// Fails loudly when a check has gone blind.
function selfTest(dateColumns) {
  const mustFault = [
    [topWithoutOrderBy, "SELECT a FROM t WHERE b = (SELECT TOP 1 c FROM u) ORDER BY a"],
    [topWithoutOrderBy, "IF 1 = 1 BEGIN SELECT TOP (1) a FROM t END SELECT b FROM u ORDER BY b"],
    [(sql) => dateSentAsText(sql, dateColumns),
      "INSERT INTO TB_COO_History (UserID, SaveDate) VALUES (1, '05.03.2012')"],
    [(sql) => dateSentAsText(sql, dateColumns), "UPDATE t SET SaveDate = '2012-03-05 14:30:07'"],
  ];
  const mustHold = [
    [topWithoutOrderBy, "SELECT TOP 1 CASE WHEN a = 1 THEN 2 ELSE 3 END FROM t ORDER BY a"],
    [(sql) => dateSentAsText(sql, dateColumns),
      "INSERT INTO TB_COO_History (Name, SaveDate) VALUES ('05.03.2012', '20120305 14:30:07')"],
  ];
  for (const [check, sql] of mustFault)
    if (check(sql).length === 0) throw new Error(`a check lets pass: ${sql}`);
  for (const [check, sql] of mustHold)
    if (check(sql).length !== 0) throw new Error(`a check refuses: ${sql}`);
}

// The faults of all statements, each shown once with a statement that has it.
function serverRuleFaults(statements, schema) {
  const dateColumns = dateColumnsOf(schema);
  if (dateColumns.size === 0) throw new Error("the schema holds no datetime column");
  selfTest(dateColumns);
  const faults = new Map();
  for (const sql of statements) {
    for (const fault of [...topWithoutOrderBy(sql), ...dateSentAsText(sql, dateColumns)])
      if (!faults.has(fault)) faults.set(fault, sql);
  }
  return faults;
}

module.exports = { serverRuleFaults };
