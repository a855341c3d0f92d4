// Usage: node parse.js <statement log> <schema file>...
// The log holds statements that end in a zero byte. Fails when the parser refuses one.
const fs = require("fs");
const { antlr4tsSQL, SQLDialect } = require("antlr4ts-sql");

const tsql = new antlr4tsSQL(SQLDialect.TSQL);

function errorsIn(sql) {
  const errors = [];
  const listeners = [{ syntaxError: (_r, _s, line, _c, text) => errors.push(`line ${line}: ${text}`) }];
  tsql.getParseTree(tsql.getParser(tsql.getTokens(sql, listeners), listeners));
  return errors;
}

// Statements that differ only in their literals and blanks are one to the grammar.
const shapeOf = (sql) =>
  sql.replace(/'[^']*'/g, "'").replace(/'+/g, "''").replace(/\b\d+(, \d+)*\b/g, "0").replace(/\s+/g, " ");

const [log, ...schema] = process.argv.slice(2);
const sent = fs.readFileSync(log, "latin1").split("\0").slice(0, -1);
const statements = [...new Map(sent.map((sql) => [shapeOf(sql), sql])).values()];
const batches = schema.flatMap((file) => fs.readFileSync(file, "latin1").split(/^GO\s*$/m));
if (statements.length === 0) throw new Error("the log holds no statement");
if (errorsIn("SELECT a FROM t WHERE (a = ").length === 0) throw new Error("the parser refuses nothing");

let refused = 0;
for (const sql of [...batches, ...statements]) {
  const errors = errorsIn(sql);
  if (errors.length === 0) continue;
  ++refused;
  console.error(`${errors[0].slice(0, 200)} in:\n${sql.slice(0, 4000)}\n`);
}
console.log(`${statements.length} statements and ${batches.length} schema batches: ${refused} refused`);
process.exitCode = refused === 0 ? 0 : 1;

// What the grammar takes but the server does not do as the embedded engine does.
const faults = require("./server_rules").serverRuleFaults(sent, batches.join("\n"));
for (const [fault, sql] of faults) console.error(`${fault} in:\n${sql.slice(0, 4000)}\n`);
console.log(`${faults.size} faults against the server's rules on TOP and on dates`);
if (faults.size > 0) process.exitCode = 1;
