// The pixels of a PNG as RGBA bytes, read by ImageMagick: a reader that wrote
// neither the native nor the WebAssembly pictures.
import { execFileSync } from 'node:child_process';

export function pixel(png) {
  return execFileSync('convert', [png, '-depth', '8', 'rgba:-'], { maxBuffer: 1 << 28 });
}

export function groesse(png) {
  return execFileSync('identify', ['-format', '%w %h', png], { encoding: 'utf8' });
}
