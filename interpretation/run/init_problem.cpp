// Clearing of the data model before each problem.
#include "interpretation/run/model.h"

namespace zel {
namespace {

// Resets one block of the data model to its initial value: zeros.
template <class Block>
void ClearBlock(Model& m) {
  static_cast<Block&>(m) = Block{};
}

}  // namespace

// Sets the file name and flags, and clears every per-problem table, leaving
// the carried-over fields (scales, datum, control values, input geophone
// arrays, switches but PauseOn) as the previous problem left them.
void InitProblem(Model& m) {
  m.InputFileName = m.BlankName;

  m.ResumeRayTrace = 'n';
  m.IterateFlag = 'n';
  m.PauseOn = ' ';
  m.UnitLabel(1) = ' ';
  m.UnitLabel(2) = 'f';
  m.UnitLabel(3) = 't';

  // The blocks that hold only per-problem tables.
  ClearBlock<ShotpointData>(m);
  ClearBlock<ArrivalTimes>(m);
  ClearBlock<LayerCodes>(m);
  ClearBlock<LayerVelocities>(m);
  ClearBlock<Offsets>(m);
  ClearBlock<RayEndPoints>(m);
  ClearBlock<EndPointMarks>(m);
  ClearBlock<WorkTables>(m);
  // The per-problem tables of blocks that also hold carried-over values.
  m.NumSps = {};
  m.NumGeos = {};
  m.ShotElev = {};
  m.GeoBoundaryElev = {};
  m.GeoLayerTime = {};
  m.PlotDistance = {};
  // The tables whose clear value is not zero: blank marks and symbols, and
  // every shot in layer 1.
  m.SpPointMark.Fill(' ');
  m.ArrivalMark.Fill(' ');
  m.SpSymbol.Fill(' ');
  m.SpSourceLayer.Fill(1);

  m.XTrue = 0;
  m.RayPass = 0;
}

}  // namespace zel
