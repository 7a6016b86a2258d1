// The name of each person by id, the first person of an id when a vault repeats one: looked
// up once per row of a list that may be long.
export function nomesPorId(pessoas) {
  const nomes = new Map();
  for (const p of pessoas) if (!nomes.has(p.id)) nomes.set(p.id, p.nome);
  return nomes;
}
