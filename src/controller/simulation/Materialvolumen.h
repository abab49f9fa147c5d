#pragma once
// The volume of the material in the voxel grid, in cubic millimetres: every
// voxel holding material counts with its size (Voxelfeld::EbeneMm), so the
// uncut block gives the volume of its box.

namespace tessaro {

class Materialbits;
class Voxelfeld;

// Reads the grid.
double Materialvolumen(const Voxelfeld& feld);
// The material of `bits` with the voxel sizes of `feld`.
double Materialvolumen(const Materialbits& bits, const Voxelfeld& feld);

}  // namespace tessaro
