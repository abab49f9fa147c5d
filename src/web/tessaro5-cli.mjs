// tessaro5-cli on node: the native command line compiled to WebAssembly,
// reading and writing the machine's files, with the same output and exit codes.
//   node build-web/tessaro5-cli.mjs simulate --json MAIN.NC5
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import v8 from 'node:v8';

// Most runs take a fraction of a second: V8 would spend more time compiling
// optimized code for them than running it, so only long-running functions are.
v8.setFlagsFromString('--wasm-tiering-budget=100000000');
// The class report runs every program in a worker process of its own, which
// WebAssembly cannot start.
if (process.argv[2] === 'report') {
  process.stderr.write('report läuft nur im nativen tessaro5-cli (mit Arbeitsprozessen).\n');
  process.exit(2);
}
const kern = createRequire(import.meta.url)('./tessaro5-cli-kern.cjs');
kern({
  // node's fetch cannot read a file path: the core comes from the disk.
  wasmBinary: readFileSync(new URL('./tessaro5-cli-kern.wasm', import.meta.url)),
  // The end of main, or a fault that escaped it (a trap, an exception: this
  // build does not catch them), which the native program reports as exit code 3.
  quit: (code, grund) => {
    if (grund?.name !== 'ExitStatus') {
      process.stderr.write(grund instanceof Error ? `Interner Fehler: ${grund.message}\n` : 'Interner Fehler.\n');
      code = 3;
    }
    process.exit(code);
  },
});
